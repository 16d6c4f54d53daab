-- The rights, and no more: the rooms' role may add a quiz through
-- trivolo.add_quiz and read the schema's version, nothing else; the
-- teachers' role reads every table; no other role may connect.
REVOKE ALL ON SCHEMA trivolo FROM PUBLIC;
GRANT USAGE ON SCHEMA trivolo TO :"room_role", :"teacher_role";
REVOKE ALL ON ALL TABLES IN SCHEMA trivolo FROM :"room_role";
GRANT SELECT ON trivolo.schema_version TO :"room_role", :"teacher_role";
GRANT EXECUTE ON FUNCTION trivolo.add_quiz TO :"room_role";
GRANT SELECT ON ALL TABLES IN SCHEMA trivolo TO :"teacher_role";
REVOKE ALL ON DATABASE :"DBNAME" FROM PUBLIC;
GRANT CONNECT ON DATABASE :"DBNAME" TO :"room_role", :"teacher_role";
