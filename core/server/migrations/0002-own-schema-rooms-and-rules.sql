-- The tables move into a schema of their own, "trivolo", and gain what a
-- district needs: the room a quiz was taken in (the administrator's file
-- names it), the quiz's total points, the rules every row must keep, one
-- partition per term of the quiz's end, and answers that go with their quiz
-- when it is erased. Every row of the tables before is kept: a row that
-- breaks a rule stays in trivolo.refused_results (and its answers in
-- trivolo.refused_answers) for the administrator to look at.
CREATE SCHEMA IF NOT EXISTS trivolo;

-- The tables before, out of the way of the new ones.
ALTER TABLE public.results SET SCHEMA trivolo;
ALTER TABLE trivolo.results RENAME TO refused_results;
ALTER INDEX trivolo.results_pkey RENAME TO refused_results_pkey;
ALTER INDEX trivolo.results_ended_at RENAME TO refused_results_ended_at;
ALTER INDEX trivolo.results_machine RENAME TO refused_results_machine;
ALTER INDEX trivolo.results_bank RENAME TO refused_results_bank;
ALTER TABLE public.answers SET SCHEMA trivolo;
ALTER TABLE trivolo.answers RENAME TO refused_answers;
ALTER INDEX trivolo.answers_pkey RENAME TO refused_answers_pkey;

CREATE TABLE trivolo.results (
    quiz_id uuid NOT NULL,
    room text NOT NULL,
    surname text NOT NULL,
    first_name text NOT NULL,
    started_at timestamptz NOT NULL,
    ended_at timestamptz NOT NULL,
    seconds_taken numeric(12, 3) NOT NULL,
    percent_score integer NOT NULL,
    points_earned integer NOT NULL,
    points_possible integer NOT NULL,
    bank_name text NOT NULL,
    bank_hash text NOT NULL,
    machine text NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (quiz_id, ended_at),
    CONSTRAINT results_percentage CHECK (percent_score BETWEEN 0 AND 100),
    CONSTRAINT results_points CHECK (points_earned BETWEEN 0 AND points_possible),
    CONSTRAINT results_seconds CHECK (seconds_taken >= 0),
    CONSTRAINT results_end_after_start CHECK (ended_at >= started_at),
    -- The SHA-256 of the bank's file; empty when it could not be read.
    CONSTRAINT results_bank_hash CHECK (bank_hash ~ '^[0-9a-f]{64}$' OR bank_hash = ''),
    CONSTRAINT results_bank_named CHECK (bank_name <> '')
) PARTITION BY RANGE (ended_at);
CREATE INDEX results_room_ended_at ON trivolo.results (room, ended_at);
CREATE INDEX results_bank_ended_at ON trivolo.results (bank_name, bank_hash, ended_at);
CREATE INDEX results_machine_ended_at ON trivolo.results (machine text_pattern_ops, ended_at);
CREATE INDEX results_ended_at ON trivolo.results (ended_at);

-- One row per question asked, in the order asked; the quiz's end is there
-- too, so that a question lies in its quiz's term.
CREATE TABLE trivolo.answers (
    quiz_id uuid NOT NULL,
    ended_at timestamptz NOT NULL,
    position integer NOT NULL,
    question_number integer NOT NULL,
    question_text text NOT NULL,
    chosen_answer text,
    timed_out boolean NOT NULL,
    right_answer text NOT NULL,
    points_earned integer NOT NULL,
    points_possible integer NOT NULL,
    seconds numeric(12, 3) NOT NULL,
    PRIMARY KEY (quiz_id, ended_at, position),
    FOREIGN KEY (quiz_id, ended_at) REFERENCES trivolo.results (quiz_id, ended_at) ON DELETE CASCADE,
    CONSTRAINT answers_position CHECK (position > 0),
    CONSTRAINT answers_points CHECK (points_earned BETWEEN 0 AND points_possible),
    CONSTRAINT answers_seconds CHECK (seconds >= 0)
) PARTITION BY RANGE (ended_at);

-- Quizzes outside every term made so far.
CREATE TABLE trivolo.results_other_terms PARTITION OF trivolo.results DEFAULT;
CREATE TABLE trivolo.answers_other_terms PARTITION OF trivolo.answers DEFAULT;

-- A term's partitions of both tables, for the quizzes that end from its
-- first day (included) to its last (excluded), named after its first day.
-- Add a term before its quizzes come: a term cannot be added over quizzes
-- already kept among the other terms'.
CREATE FUNCTION trivolo.add_term(first_day date, day_after date) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    suffix text := to_char(first_day, 'YYYY_MM_DD');
BEGIN
    EXECUTE format('CREATE TABLE trivolo.%I PARTITION OF trivolo.results FOR VALUES FROM (%L) TO (%L)',
        'results_' || suffix, first_day::timestamptz, day_after::timestamptz);
    EXECUTE format('CREATE TABLE trivolo.%I PARTITION OF trivolo.answers FOR VALUES FROM (%L) TO (%L)',
        'answers_' || suffix, first_day::timestamptz, day_after::timestamptz);
END $$;

-- Two terms a school year, from August to February and from February to
-- August, for five years.
SELECT trivolo.add_term(make_date(year, month, 1), (make_date(year, month, 1) + interval '6 months')::date)
FROM generate_series(2025, 2029) AS year, (VALUES (2), (8)) AS months (month)
WHERE make_date(year, month, 1) >= date '2025-08-01';

-- The one way the machines add a quiz: whole, its answers with it, checked
-- by the tables' rules, and only once (a quiz already there is left as it
-- is and false returned). It runs with its owner's rights, so the role that
-- calls it needs no right on the tables. The answers are a JSON array of
-- objects, in the order asked, with the answers table's columns (a question's
-- time in milliseconds; chosen_answer null when none was chosen).
CREATE FUNCTION trivolo.add_quiz(quiz_id uuid, room text, surname text, first_name text, started_at timestamptz,
    ended_at timestamptz, seconds_taken numeric, percent_score integer, bank_name text, bank_hash text,
    machine text, answers jsonb) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
#variable_conflict use_column
DECLARE
    added integer;
BEGIN
    IF jsonb_typeof(answers) IS DISTINCT FROM 'array' THEN
        RAISE EXCEPTION 'the answers are not a list' USING ERRCODE = '22023';
    END IF;
    INSERT INTO trivolo.results (quiz_id, room, surname, first_name, started_at, ended_at, seconds_taken,
        percent_score, points_earned, points_possible, bank_name, bank_hash, machine)
    SELECT add_quiz.quiz_id, add_quiz.room, add_quiz.surname, add_quiz.first_name, add_quiz.started_at,
        add_quiz.ended_at, add_quiz.seconds_taken, add_quiz.percent_score, coalesce(sum(a.points_earned), 0),
        coalesce(sum(a.points_possible), 0), add_quiz.bank_name, add_quiz.bank_hash, add_quiz.machine
    FROM jsonb_to_recordset(answers) AS a (points_earned integer, points_possible integer)
    ON CONFLICT DO NOTHING;
    GET DIAGNOSTICS added = ROW_COUNT;
    IF added = 0 THEN
        RETURN false;
    END IF;
    INSERT INTO trivolo.answers (quiz_id, ended_at, position, question_number, question_text, chosen_answer,
        timed_out, right_answer, points_earned, points_possible, seconds)
    SELECT add_quiz.quiz_id, add_quiz.ended_at, a.position, a.question_number, a.question_text, a.chosen_answer,
        a.timed_out, a.right_answer, a.points_earned, a.points_possible, a.milliseconds / 1000.0
    FROM ROWS FROM (jsonb_to_recordset(answers) AS (question_number integer, question_text text,
        chosen_answer text, timed_out boolean, right_answer text, points_earned integer, points_possible integer,
        milliseconds bigint)) WITH ORDINALITY AS a (question_number, question_text, chosen_answer, timed_out,
        right_answer, points_earned, points_possible, milliseconds, position);
    RETURN true;
END $$;
REVOKE ALL ON FUNCTION trivolo.add_quiz FROM PUBLIC;
REVOKE ALL ON FUNCTION trivolo.add_term FROM PUBLIC;

-- The rows before, each where its rules allow.
CREATE TEMPORARY TABLE kept ON COMMIT DROP AS
SELECT r.quiz_id FROM trivolo.refused_results r
WHERE r.percent_score BETWEEN 0 AND 100 AND r.seconds_taken >= 0 AND r.ended_at >= r.started_at
    AND (r.bank_hash ~ '^[0-9a-f]{64}$' OR r.bank_hash = '') AND r.bank_name <> ''
    AND NOT EXISTS (SELECT FROM trivolo.refused_answers a WHERE a.quiz_id = r.quiz_id
        AND (a.position <= 0 OR a.seconds < 0 OR a.points_earned NOT BETWEEN 0 AND a.points_possible));
INSERT INTO trivolo.results (quiz_id, room, surname, first_name, started_at, ended_at, seconds_taken, percent_score,
    points_earned, points_possible, bank_name, bank_hash, machine, received_at)
SELECT r.quiz_id, '', r.surname, r.first_name, r.started_at, r.ended_at, r.seconds_taken, r.percent_score,
    coalesce((SELECT sum(a.points_earned) FROM trivolo.refused_answers a WHERE a.quiz_id = r.quiz_id), 0),
    coalesce((SELECT sum(a.points_possible) FROM trivolo.refused_answers a WHERE a.quiz_id = r.quiz_id), 0),
    r.bank_name, r.bank_hash, r.machine, r.received_at
FROM trivolo.refused_results r JOIN kept USING (quiz_id);
INSERT INTO trivolo.answers (quiz_id, ended_at, position, question_number, question_text, chosen_answer, timed_out,
    right_answer, points_earned, points_possible, seconds)
SELECT a.quiz_id, r.ended_at, a.position, a.question_number, a.question_text, a.chosen_answer, a.timed_out,
    a.right_answer, a.points_earned, a.points_possible, a.seconds
FROM trivolo.refused_answers a JOIN trivolo.refused_results r USING (quiz_id) JOIN kept USING (quiz_id);
DELETE FROM trivolo.refused_answers a USING kept WHERE a.quiz_id = kept.quiz_id;
DELETE FROM trivolo.refused_results r USING kept WHERE r.quiz_id = kept.quiz_id;
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM trivolo.refused_results) AND NOT EXISTS (SELECT FROM trivolo.refused_answers) THEN
        DROP TABLE trivolo.refused_answers;
        DROP TABLE trivolo.refused_results;
    END IF;
END $$;
