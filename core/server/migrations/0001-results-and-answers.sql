-- One row per finished quiz: the results log's fields as values, the bank,
-- the machine and the quiz's own id, which makes a resend harmless.
CREATE TABLE results (
    quiz_id uuid PRIMARY KEY,
    surname text NOT NULL,
    first_name text NOT NULL,
    started_at timestamptz NOT NULL,
    ended_at timestamptz NOT NULL,
    seconds_taken numeric(12, 3) NOT NULL,
    percent_score integer NOT NULL,
    bank_name text NOT NULL,
    bank_hash text NOT NULL,
    machine text NOT NULL,
    received_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX results_ended_at ON results (ended_at);
CREATE INDEX results_machine ON results (machine);
CREATE INDEX results_bank ON results (bank_name);

-- One row per question asked, in the order asked.
CREATE TABLE answers (
    quiz_id uuid NOT NULL REFERENCES results (quiz_id),
    position integer NOT NULL,
    question_number integer NOT NULL,
    question_text text NOT NULL,
    chosen_answer text,
    timed_out boolean NOT NULL,
    right_answer text NOT NULL,
    points_earned integer NOT NULL,
    points_possible integer NOT NULL,
    seconds numeric(12, 3) NOT NULL,
    PRIMARY KEY (quiz_id, position)
);
