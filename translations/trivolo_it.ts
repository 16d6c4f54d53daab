<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
    <message>
        <source>Question banks (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trivolo banks (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIFT banks (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiken banks (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: error: ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question skipped</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: question skipped: ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: warning: ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Question line: %1 of %n character(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer line: %1 of %n character(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving writes %1 again as a %2 bank, which leaves out %n thing(s) of it:
%3
Save it anyway?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
    <name>PictureWindow</name>
    <message>
        <source>Picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionsView</name>
    <message>
        <source>&amp;Bank:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions of the bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Questions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to read the answers file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers file could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings, so no answers are recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers file %1 does not exist yet: no quiz has been recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of %1 could not be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No questions to count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n finished quiz(zes)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 (%3 shown).</source>
        <extracomment>%1 is the finished quizzes, %2 the questions counted, %3 the questions the filter shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>%1 is the finished quizzes, %2 the questions counted: &quot;4 finished quizzes, 3 questions.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n left unfinished, not counted.</source>
        <extracomment>Quizzes of the bank left unfinished</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) most of the room got wrong (is/are) marked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Trivolo report</source>
        <extracomment>The title a saved PDF report gives itself</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name or date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The paper size used in North America</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page on view in a print preview, to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page on view as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room (machine)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;view…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers of the quiz selected, to read, print or save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results log: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to read the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to read the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results log does not exist yet: no quiz has been logged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results log could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, filtered by “%2”</source>
        <extracomment>%1 is the results log, %2 the filter&apos;s text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the quiz to review in the table first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answers of %1 %2&apos;s quiz are recorded in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review Last Quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The Trivolo developers, December 2026</source>
        <extracomment>A fixed-size label (225 pixels) of the About box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 on Debian.</source>
        <extracomment>A fixed-size label (305 pixels, wraps) of the About box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Trivolo developers.</source>
        <extracomment>A fixed-size label (305 pixels) of the About box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trivolo on the web:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <extracomment>A fixed-size label (151 pixels) of the About box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free %</source>
        <extracomment>A fixed-size label (50 pixels) of the About box, replaced by the percentage once shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to copy EMail Address to Windows&apos; Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to copy WEB Page Address to Windows&apos; Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the About box; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Trivolo v1.0 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send comments / email to:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The free memory as a percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings (managed by the administrator): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank and log folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSettings_Form</name>
    <message>
        <source>Trivolo Settings :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Quiz Question and Answer File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Quiz Question and Answer File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View / Edit the Quiz Question and Answer File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz Question and Answer File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Quiz Results Log File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Quiz Results Log File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View / Edit the Quiz Results Log File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset / Erase the Quiz Results Log File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiz Results Log File.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Time in Seconds for Question Answering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Answer Time Limit :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0 = No Time Limit)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Question Weighting / Score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Question Weighting :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Questions to Ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Questions to Ask :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sounds during Quiz</source>
        <extracomment>A fixed-size check box (401 pixels) of the settings dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay (in Milliseconds) between displaying each letter of a Question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Between Question Letters Display :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(in Milliseconds)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the settings dialog; keep it short</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank and log folder:</source>
        <extracomment>The first line of a fixed-size label (172 pixels) of the settings dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>The first line of a fixed-size label (175 pixels) of the settings dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The path of the chosen file is longer than %n character(s). Please choose a file with a shorter path.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the results log %1? Its %n result(s) will be lost.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The results log %1 was emptied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results log %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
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
