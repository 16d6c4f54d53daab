<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>main</name>
    <message>
        <source>Shows the program in LANGUAGE (de, es, fr, it, pt_BR, or en for English) instead of the desktop&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
