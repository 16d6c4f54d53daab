-- Before every step: one session at a time, the program's schema and the
-- table of the steps the database has had. A database of the program's first
-- version kept that table in the schema "public"; its rows move here.
SELECT pg_advisory_xact_lock(128034962107503);
CREATE SCHEMA IF NOT EXISTS trivolo;
CREATE TABLE IF NOT EXISTS trivolo.schema_version (
    version integer PRIMARY KEY,
    name text NOT NULL,
    applied_at timestamptz NOT NULL DEFAULT now()
);
DO $$
BEGIN
    IF to_regclass('public.trivolo_schema_version') IS NOT NULL THEN
        INSERT INTO trivolo.schema_version (version, name, applied_at)
        SELECT version, name, applied_at FROM public.trivolo_schema_version ON CONFLICT DO NOTHING;
        DROP TABLE public.trivolo_schema_version;
    END IF;
END $$;
-- The first step's tables are made in "public", whoever runs the steps (a
-- role named trivolo would find its own schema first); every later step names
-- its schema.
SET LOCAL search_path = public;
