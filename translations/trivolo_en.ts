<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AikenFormat</name>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n answer, more than the quiz offers (%1)</numerusform>
            <numerusform>%n answers, more than the quiz offers (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than Aiken&apos;s 26 labels</source>
        <translation>
            <numerusform>%n answer, more than Aiken&apos;s 26 labels</numerusform>
            <numerusform>%n answers, more than Aiken&apos;s 26 labels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their time limit or weighting: Aiken has no place for them</source>
        <translation>
            <numerusform>%n question loses its time limit or weighting: Aiken has no place for them</numerusform>
            <numerusform>%n questions lose their time limit or weighting: Aiken has no place for them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message numerus="yes">
        <source>the line is %n characters long; only its first %1 are read</source>
        <translation>
            <numerusform>the line is %n character long; only its first %1 are read</numerusform>
            <numerusform>the line is %n characters long; only its first %1 are read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answer(s); with fewer than two there is nothing to choose</source>
        <translation>
            <numerusform>the answer line has %n answer; with fewer than two there is nothing to choose</numerusform>
            <numerusform>the answer line has %n answers; with fewer than two there is nothing to choose</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answers; only the first %1 are offered</source>
        <translation>
            <numerusform>the answer line has %n answer; only the first %1 are offered</numerusform>
            <numerusform>the answer line has %n answers; only the first %1 are offered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a NUL byte ends the bank here: the last %1 byte(s) of the file, from the NUL byte on, are not read</source>
        <translation>
            <numerusform>a NUL byte ends the bank here: the last %1 byte of the file, the NUL byte, is not read</numerusform>
            <numerusform>a NUL byte ends the bank here: the last %1 bytes of the file, from the NUL byte on, are not read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: Aiken has no place for it</source>
        <translation>
            <numerusform>%n question loses its feedback: Aiken has no place for it</numerusform>
            <numerusform>%n questions lose their feedback: Aiken has no place for it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: a Trivolo bank has no place for it</source>
        <translation>
            <numerusform>%n question loses its feedback: a Trivolo bank has no place for it</numerusform>
            <numerusform>%n questions lose their feedback: a Trivolo bank has no place for it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their picture: Aiken has no place for it</source>
        <translation>
            <numerusform>%n question loses its picture: Aiken has no place for it</numerusform>
            <numerusform>%n questions lose their picture: Aiken has no place for it</numerusform>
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
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the file holds %n bytes; Start Quiz reads a bank of at most %2</source>
        <translation>
            <numerusform>%1: warning: the file holds %n byte; Start Quiz reads a bank of at most %2</numerusform>
            <numerusform>%1: warning: the file holds %n bytes; Start Quiz reads a bank of at most %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>The questions of a bank that were skipped, in the summaries (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n bytes; Start Quiz refuses it with &quot;Text greater than 32K&quot;</source>
        <translation>
            <numerusform>the file holds more than %n byte; Start Quiz refuses it with &quot;Text greater than 32K&quot;</numerusform>
            <numerusform>the file holds more than %n bytes; Start Quiz refuses it with &quot;Text greater than 32K&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) converted from %2 to %3, %4</source>
        <extracomment>%4 is the count of skipped questions (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%1: %n question converted from %2 to %3, %4</numerusform>
            <numerusform>%1: %n questions converted from %2 to %3, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankDocument</name>
    <message numerus="yes">
        <source>%n comment line(s) of the file are not written again</source>
        <translation>
            <numerusform>%n comment line of the file is not written again</numerusform>
            <numerusform>%n comment lines of the file are not written again</numerusform>
        </translation>
    </message>
</context>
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
    <name>BankImport</name>
    <message numerus="yes">
        <source>%n question(s) of the bank were skipped:</source>
        <translation>
            <numerusform>%n question of the bank was skipped:</numerusform>
            <numerusform>%n questions of the bank were skipped:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s) on the bank:</source>
        <translation>
            <numerusform>%n warning on the bank:</numerusform>
            <numerusform>%n warnings on the bank:</numerusform>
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
    <name>GiftFormat</name>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n answer, more than the quiz offers (%1)</numerusform>
            <numerusform>%n answers, more than the quiz offers (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the question holds %n pictures; the quiz shows the first, &quot;%1&quot;</source>
        <translation>
            <numerusform>the question holds %n picture; the quiz shows the first, &quot;%1&quot;</numerusform>
            <numerusform>the question holds %n pictures; the quiz shows the first, &quot;%1&quot;</numerusform>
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
    <message numerus="yes">
        <source>%1, %n only in memory</source>
        <extracomment>%1 is &quot;N quizzes waiting for the server&quot;</extracomment>
        <translation>
            <numerusform>%1, %n only in memory</numerusform>
            <numerusform>%1, %n only in memory</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) set aside</source>
        <translation>
            <numerusform>%n quiz set aside</numerusform>
            <numerusform>%n quizzes set aside</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The outbox %1 cannot keep %n quiz(zes): they are lost if the program ends before the server has them.</source>
        <extracomment>%1 is the outbox&apos;s folder</extracomment>
        <translation>
            <numerusform>The outbox %1 cannot keep %n quiz: it is lost if the program ends before the server has it.</numerusform>
            <numerusform>The outbox %1 cannot keep %n quizzes: they are lost if the program ends before the server has them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message numerus="yes">
        <source>is larger than 10 MB (%1 bytes)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>
            <numerusform>is larger than 10 MB (%1 byte)</numerusform>
            <numerusform>is larger than 10 MB (%1 bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionTrial</name>
    <message numerus="yes">
        <source>The quiz reads 255 characters of a line: the last %n letter(s) of the question are not shown.</source>
        <translation>
            <numerusform>The quiz reads 255 characters of a line: the last %n letter of the question is not shown.</numerusform>
            <numerusform>The quiz reads 255 characters of a line: the last %n letters of the question are not shown.</numerusform>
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
    <message numerus="yes">
        <source>%1, %2 (%n shown).</source>
        <extracomment>%1 is the finished quizzes, %2 the questions counted, %n the questions the filter shows</extracomment>
        <translation>
            <numerusform>%1, %2 (%n shown).</numerusform>
            <numerusform>%1, %2 (%n shown).</numerusform>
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
    <name>QuizSession</name>
    <message numerus="yes">
        <source>Your Surname and First Name may have at most %n characters each. Please shorten them before proceeding with the Quiz.</source>
        <translation>
            <numerusform>Your Surname and First Name may have at most %n character each. Please shorten them before proceeding with the Quiz.</numerusform>
            <numerusform>Your Surname and First Name may have at most %n characters each. Please shorten them before proceeding with the Quiz.</numerusform>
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
    <name>ResultsServer</name>
    <message numerus="yes">
        <source>it did not answer within %n seconds, perhaps because another session holds the results tables locked (%1)</source>
        <translation>
            <numerusform>it did not answer within %n second, perhaps because another session holds the results tables locked (%1)</numerusform>
            <numerusform>it did not answer within %n seconds, perhaps because another session holds the results tables locked (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message numerus="yes">
        <source>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</source>
        <translation>
            <numerusform>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</numerusform>
            <numerusform>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</numerusform>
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
<context>
    <name>TrivoloBankFormat</name>
    <message numerus="yes">
        <source>the question line is %n characters long; the quiz shows its first %1</source>
        <translation>
            <numerusform>the question line is %n character long; the quiz shows its first %1</numerusform>
            <numerusform>the question line is %n characters long; the quiz shows its first %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line would be %1 characters long; the quiz reads only its first %2, which leave %n answer(s)</source>
        <translation>
            <numerusform>the answer line would be %1 characters long; the quiz reads only its first %2, which leave %n answer</numerusform>
            <numerusform>the answer line would be %1 characters long; the quiz reads only its first %2, which leave %n answers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line is %1 characters long; the quiz reads only its first %2 and loses the answer(s) %3</source>
        <translation>
            <numerusform>the answer line is %1 characters long; the quiz reads only its first %2 and loses the answer %3</numerusform>
            <numerusform>the answer line is %1 characters long; the quiz reads only its first %2 and loses the answers %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the picture line would be %n characters long, more than the %1 the quiz reads; the question is written without its picture</source>
        <translation>
            <numerusform>the picture line would be %n character long, more than the %1 the quiz reads; the question is written without its picture</numerusform>
            <numerusform>the picture line would be %n characters long, more than the %1 the quiz reads; the question is written without its picture</numerusform>
        </translation>
    </message>
</context>
</TS>
