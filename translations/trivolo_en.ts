<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BankEditorWindow</name>
    <message numerus="yes">
        <source>A %1 bank cannot hold all of this bank (%n problem(s)):
%2
Save it anyway?</source>
        <translation>
            <numerusform>A %1 bank cannot hold all of this bank (%n problem):
%2
Save it anyway?</numerusform>
            <numerusform>A %1 bank cannot hold all of this bank (%n problems):
%2
Save it anyway?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountdownMilestones</name>
    <message numerus="yes">
        <source>Half time: %n second(s) left</source>
        <extracomment>Spoken by the screen reader when half of a question&apos;s time is gone</extracomment>
        <translation>
            <numerusform>Half time: %n second left</numerusform>
            <numerusform>Half time: %n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <extracomment>Spoken by the screen reader as a question&apos;s time runs out</extracomment>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message numerus="yes">
        <source>%n quiz(zes) waiting for the server</source>
        <translation>
            <numerusform>%n quiz waiting for the server</numerusform>
            <numerusform>%n quizzes waiting for the server</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizAnswers</name>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2% (left unfinished)</source>
        <translation>
            <numerusform>Score: %1 of %n points, %2% (left unfinished)</numerusform>
            <numerusform>Score: %1 of %n points, %2% (left unfinished)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Score: %1 of %n points, %2%</numerusform>
            <numerusform>Score: %1 of %n points, %2%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Score: %1 of %n points, %2%</numerusform>
            <numerusform>Score: %1 of %n points, %2%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message numerus="yes">
        <source>You will now be asked %n questions at random</source>
        <extracomment>The first of three lines; the next one goes on &quot;out of a set of ... questions.&quot;</extracomment>
        <translation>
            <numerusform>You will now be asked %n questions at random</numerusform>
            <numerusform>You will now be asked %n questions at random</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>out of a set of %n questions. </source>
        <translation>
            <numerusform>out of a set of %n questions. </numerusform>
            <numerusform>out of a set of %n questions. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsFigures</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n row(s)</source>
        <extracomment>The rows the filter shows, of all the rows of the results log</extracomment>
        <translation>
            <numerusform>%1 of %n row</numerusform>
            <numerusform>%1 of %n rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsLogReader</name>
    <message numerus="yes">
        <source>%n line(s) could not be read: %1</source>
        <translation>
            <numerusform>%n line could not be read: %1</numerusform>
            <numerusform>%n lines could not be read: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message numerus="yes">
        <source>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</source>
        <translation>
            <numerusform>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so "%4" is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</numerusform>
            <numerusform>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so "%4" is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</numerusform>
        </translation>
    </message>
</context>
</TS>
