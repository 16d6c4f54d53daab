<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdminConfig</name>
    <message>
        <source>Turned off by the administrator (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set by the administrator (%1); it cannot be changed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankDocument</name>
    <message>
        <source>%1 comment line(s) of the file are not written again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Right Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Weighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank has no file name yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edited line holds a character that the Windows-1252 code page lacks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankEditorWindow</name>
    <message>
        <source>Question Bank Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question line length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer &amp;1 (right):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer &amp;%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer line length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ri&amp;ght answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weighting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Feedback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;uplicate Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Try Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to %1 from %2 were not saved. Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank&apos;s (%1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (%1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank&apos;s (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 line: %2 of %3 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - Question Bank Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems: Start Quiz can use the bank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving writes %1 again as a %2 bank, which leaves out %3 thing(s) of it:
%4
Save it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edited line holds a character that the bank&apos;s code page (Windows-1252) lacks. Save the bank as UTF-8?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question bank %1 was not saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Question Bank As</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A %1 bank cannot hold all of this bank (%n problem(s)):
%2
Save it anyway?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The question bank %1 has unsaved changes. Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New question?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quiz finds no answer to offer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right answer is choice %1 this time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankQuestionTableModel</name>
    <message>
        <source>&quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s (bank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (bank)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>File access denied: %1 is locked by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied: %1 cannot be locked, its file system does not support file locks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountdownMilestones</name>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken by the screen reader when a question&apos;s time has run out</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Half time: %n second(s) left</source>
        <extracomment>Spoken by the screen reader when half of a question&apos;s time is gone</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <extracomment>Spoken by the screen reader as a question&apos;s time runs out</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>%1 is a FIFO, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Cannot make the folder of the quizzes waiting for the results server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the quiz for the results server in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) waiting for the server</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintedReports</name>
    <message>
        <source>No quizzes to count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quizzes: %1</source>
        <extracomment>The number of quizzes the figures are of</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean: %1    Median: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>A band of scores: the quizzes scoring at least this percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A band of scores and the share of the quizzes in it, e.g. &quot;85 % or more: 40.0 %&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The title of the printed results report</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The title of the printed report on the questions of a bank</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review of the quiz</source>
        <extracomment>%1 is the surname, %2 the first name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Error : No Questions were found !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : The Number of Questions (%1) is different to the number of sets of Answers (%2) !!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionStatistics</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the bank</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong answer chosen most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>most got it wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>better candidates got it wrong more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <extracomment>A wrong answer and the number of times it was chosen, e.g. &quot;Paris (3×)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionStatisticsModel</name>
    <message>
        <source>The share answered right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How well the question tells stronger candidates from weaker ones: the correlation of its score with the rest of the quiz (-1 to 1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizAnswers</name>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quiz left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2% (left unfinished)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the quiz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [picture: %1]</source>
        <extracomment>Added after a question&apos;s text; %1 is the file name of its picture</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message numerus="yes">
        <source>You will now be asked %n questions at random</source>
        <extracomment>The first of three lines; the next one goes on &quot;out of a set of ... questions.&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>out of a set of %n questions. </source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start the Quiz.  Good Luck !</source>
        <extracomment>%1 is the caption of the button, &quot;Go to the First Question&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quiz is now over - and you got a perfect score !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep up the superb work !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored extremely well !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep up the excellent work !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored very well !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep up the great work !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored well !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep up the good work !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quiz is now over - and you didn&apos;t score very well !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More work is needed !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored badly !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lot more work is needed !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>Go to the First Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the Next Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter your Surname and First Name before proceeding with the Quiz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every question of the bank has been asked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsFigures</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n row(s)</source>
        <extracomment>The rows the filter shows, of all the rows of the results log</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsLogReader</name>
    <message numerus="yes">
        <source>%n line(s) could not be read: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>no reason given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt&apos;s SQL module is not installed (on Debian, the package libqt6sql6-psql)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach the results server %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results server %1 refused the connection&apos;s settings: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results server %1 cannot say its tables&apos; version: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1 (%2): %3</source>
        <extracomment>%2 is the step that failed (a migration&apos;s name, or &quot;lock&quot;, &quot;version table&quot;, &quot;version&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock</source>
        <extracomment>A step of making the results tables: taking the lock</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version table</source>
        <extracomment>A step of making the results tables</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>A step of making the results tables: reading their version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results server %1 did not take the quiz of %2 %3: %4</source>
        <extracomment>%2 is the first name, %3 the surname of the candidate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results server %1 did not give its results: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsTableModel</name>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The results server&apos;s address in the administrator&apos;s file is not usable: %1</source>
        <extracomment>%1 says what is wrong with the address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write it as postgresql://host:port/database?user=name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a password. Take the password out of the address and put it in ~/.pgpass (or the file PGPASSFILE names) of each machine&apos;s user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sslmode must be one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has a setting this program does not know: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no database (postgresql://host:port/database)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no user (?user=name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name in it holds spaces or control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its port is out of range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message numerus="yes">
        <source>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither a regular file, a FIFO nor a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a FIFO that no program reads from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no program reads what is written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows the program in LANGUAGE (de, es, fr, it, pt_BR, or en for English) instead of the desktop&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
