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
    <message numerus="yes">
        <source>Question line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Question line: %1 of %n character</numerusform>
            <numerusform>Question line: %1 of %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Answer line: %1 of %n character</numerusform>
            <numerusform>Answer line: %1 of %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving writes %1 again as a %2 bank, which leaves out %n thing(s) of it:
%3
Save it anyway?</source>
        <translation>
            <numerusform>Saving writes %1 again as a %2 bank, which leaves out %n thing of it:
%3
Save it anyway?</numerusform>
            <numerusform>Saving writes %1 again as a %2 bank, which leaves out %n things of it:
%3
Save it anyway?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsView</name>
    <message numerus="yes">
        <source>%n record(s) of %1 could not be read.</source>
        <translation>
            <numerusform>%n record of %1 could not be read.</numerusform>
            <numerusform>%n records of %1 could not be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finished quiz(zes)</source>
        <translation>
            <numerusform>%n finished quiz</numerusform>
            <numerusform>%n finished quizzes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left unfinished, not counted.</source>
        <extracomment>Quizzes of the bank left unfinished</extracomment>
        <translation>
            <numerusform>%n left unfinished, not counted.</numerusform>
            <numerusform>%n left unfinished, not counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) most of the room got wrong (is/are) marked.</source>
        <translation>
            <numerusform>%n question most of the room got wrong is marked.</numerusform>
            <numerusform>%n questions most of the room got wrong are marked.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSettings_Form</name>
    <message numerus="yes">
        <source>The path of the chosen file is longer than %n character(s). Please choose a file with a shorter path.</source>
        <translation>
            <numerusform>The path of the chosen file is longer than %n character. Please choose a file with a shorter path.</numerusform>
            <numerusform>The path of the chosen file is longer than %n characters. Please choose a file with a shorter path.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the results log %1? Its %n result(s) will be lost.</source>
        <translation>
            <numerusform>Empty the results log %1? Its %n result will be lost.</numerusform>
            <numerusform>Empty the results log %1? Its %n results will be lost.</numerusform>
        </translation>
    </message>
</context>
</TS>
