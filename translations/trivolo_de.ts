<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleGauge</name>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Verbleibende Zeit</translation>
    </message>
</context>
<context>
    <name>AdminConfig</name>
    <message>
        <source>Turned off by the administrator (%1).</source>
        <translation>Vom Administrator ausgeschaltet (%1).</translation>
    </message>
    <message>
        <source>Set by the administrator (%1); it cannot be changed here.</source>
        <translation>Vom Administrator festgelegt (%1); kann hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>sie ist kein Text</translation>
    </message>
    <message>
        <source>&quot;[$i]&quot; fixes the whole file only before its first group</source>
        <translation>„[$i]“ legt die ganze Datei nur vor ihrer ersten Gruppe fest</translation>
    </message>
    <message>
        <source>not a group&apos;s name in brackets, &quot;[name]&quot; or &quot;[name][$i]&quot;</source>
        <translation>kein Gruppenname in eckigen Klammern, „[Name]“ oder „[Name][$i]“</translation>
    </message>
    <message>
        <source>neither a group, a &quot;key=value&quot; entry nor a comment</source>
        <translation>weder eine Gruppe noch ein Eintrag „Schlüssel=Wert“ noch ein Kommentar</translation>
    </message>
    <message>
        <source>not a key, &quot;key&quot; or &quot;key[$i]&quot;, before its &quot;=&quot;</source>
        <translation>kein Schlüssel, „Schlüssel“ oder „Schlüssel[$i]“, vor dem „=“</translation>
    </message>
    <message>
        <source>a comment after a value (a comment takes a line of its own)</source>
        <translation>ein Kommentar nach einem Wert (ein Kommentar steht in einer eigenen Zeile)</translation>
    </message>
    <message>
        <source>a key before the first group, which belongs to no group</source>
        <translation>ein Schlüssel vor der ersten Gruppe, der zu keiner Gruppe gehört</translation>
    </message>
    <message>
        <source>a key under a line that is not understood</source>
        <translation>ein Schlüssel unter einer Zeile, die nicht verstanden wird</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the restrictions this program knows</source>
        <translation>„%1“ ist keine der Einschränkungen, die dieses Programm kennt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a switch (true or false)</source>
        <translation>„%1“ ist kein Schalter (true oder false)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. Every restriction is on.</source>
        <translation>%1 kann nicht gelesen werden: %2. Alle Einschränkungen gelten.</translation>
    </message>
    <message>
        <source>%1, line %2, not understood: %3. Every restriction is on.</source>
        <extracomment>%1 is the administrator&apos;s file, %2 a line number, %3 what is wrong with the line</extracomment>
        <translation>%1, Zeile %2, nicht verstanden: %3. Alle Einschränkungen gelten.</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 cannot be read (%2).</source>
        <translation>Ausgeschaltet: Die Datei %1 des Administrators kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 is not understood at line %2.</source>
        <translation>Ausgeschaltet: Zeile %2 der Datei %1 des Administrators wird nicht verstanden.</translation>
    </message>
</context>
<context>
    <name>AikenFormat</name>
    <message>
        <source>a choice line before any question line</source>
        <translation>eine Auswahlzeile vor der ersten Fragezeile</translation>
    </message>
    <message>
        <source>choice labels must run A, B, C...: line %1 has %2 where %3 belongs</source>
        <translation>die Auswahlmöglichkeiten müssen mit A, B, C ... gekennzeichnet sein: Zeile %1 hat %2, wo %3 stehen muss</translation>
    </message>
    <message>
        <source>an ANSWER: line before any question line</source>
        <translation>eine ANSWER:-Zeile vor der ersten Fragezeile</translation>
    </message>
    <message>
        <source>a question needs at least two choices</source>
        <translation>eine Frage braucht mindestens zwei Auswahlmöglichkeiten</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n Antwort, mehr als das Quiz anbietet (%1)</numerusform>
            <numerusform>%n Antworten, mehr als das Quiz anbietet (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; on line %2 names no choice</source>
        <translation>„%1“ in Zeile %2 bezeichnet keine Auswahlmöglichkeit</translation>
    </message>
    <message>
        <source>question not complete: line %1 starts another before its ANSWER: line</source>
        <translation>Frage unvollständig: Zeile %1 beginnt eine neue Frage vor ihrer ANSWER:-Zeile</translation>
    </message>
    <message>
        <source>question not complete: the file ends before its ANSWER: line</source>
        <translation>Frage unvollständig: Die Datei endet vor ihrer ANSWER:-Zeile</translation>
    </message>
    <message>
        <source>Aiken needs at least two answers</source>
        <translation>Aiken braucht mindestens zwei Antworten</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than Aiken&apos;s 26 labels</source>
        <translation>
            <numerusform>%n Antwort, mehr als die 26 Kennbuchstaben von Aiken</numerusform>
            <numerusform>%n Antworten, mehr als die 26 Kennbuchstaben von Aiken</numerusform>
        </translation>
    </message>
    <message>
        <source>a question text of fewer than two characters, which Aiken skips</source>
        <translation>ein Fragetext mit weniger als zwei Zeichen, den Aiken überspringt</translation>
    </message>
    <message>
        <source>a question text that reads as a choice or ANSWER: line in Aiken</source>
        <translation>ein Fragetext, der in Aiken als Auswahl- oder ANSWER:-Zeile gelesen wird</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their time limit or weighting: Aiken has no place for them</source>
        <translation>
            <numerusform>%n Frage verliert ihr Zeitlimit oder ihre Gewichtung: Aiken hat keinen Platz dafür</numerusform>
            <numerusform>%n Fragen verlieren ihr Zeitlimit oder ihre Gewichtung: Aiken hat keinen Platz dafür</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerChoice</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Screen reader&apos;s name of an answer choice: %1 is its key (1 to 5), %2 the answer</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press %1 or %2 to choose this answer</source>
        <extracomment>Screen reader&apos;s description of an answer choice: %1 is its number key, %2 its letter key</extracomment>
        <translation>Drücken Sie %1 oder %2, um diese Antwort zu wählen</translation>
    </message>
</context>
<context>
    <name>BankAutosave</name>
    <message>
        <source>The autosave folder %1 is missing, or is not a folder of the user&apos;s own that only the user can write</source>
        <translation>Der Ordner %1 für die automatische Sicherung fehlt oder ist kein eigener Ordner des Benutzers, in den nur dieser schreiben kann</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem in a compiler-style line &quot;FILE:LINE: error: ...&quot;.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>question skipped: %1</source>
        <translation>Frage übersprungen: %1</translation>
    </message>
    <message>
        <source>the time limit %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>vom Zeitlimit %1 bleiben nur die unteren 8 Bits: Die Frage erhält %2</translation>
    </message>
    <message>
        <source>the weighting %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>von der Gewichtung %1 bleiben nur die unteren 8 Bits: Die Frage erhält %2</translation>
    </message>
    <message numerus="yes">
        <source>the line is %n characters long; only its first %1 are read</source>
        <translation>
            <numerusform>die Zeile ist %n Zeichen lang; nur die ersten %1 werden gelesen</numerusform>
            <numerusform>die Zeile ist %n Zeichen lang; nur die ersten %1 werden gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answer(s); with fewer than two there is nothing to choose</source>
        <translation>
            <numerusform>die Antwortzeile hat %n Antwort; bei weniger als zwei gibt es nichts zu wählen</numerusform>
            <numerusform>die Antwortzeile hat %n Antworten; bei weniger als zwei gibt es nichts zu wählen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answers; only the first %1 are offered</source>
        <translation>
            <numerusform>die Antwortzeile hat %n Antwort; nur die ersten %1 werden angeboten</numerusform>
            <numerusform>die Antwortzeile hat %n Antworten; nur die ersten %1 werden angeboten</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not at the start of the line; the line is ignored</source>
        <translation>„%1“ steht nicht am Zeilenanfang; die Zeile wird ignoriert</translation>
    </message>
    <message numerus="yes">
        <source>a NUL byte ends the bank here: the last %1 byte(s) of the file, from the NUL byte on, are not read</source>
        <translation>
            <numerusform>ein NUL-Byte beendet hier den Katalog: Das letzte %1 Byte der Datei ab dem NUL-Byte wird nicht gelesen</numerusform>
            <numerusform>ein NUL-Byte beendet hier den Katalog: Die letzten %1 Bytes der Datei ab dem NUL-Byte werden nicht gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: Aiken has no place for it</source>
        <translation>
            <numerusform>%n Frage verliert ihr Feedback: Aiken hat keinen Platz dafür</numerusform>
            <numerusform>%n Fragen verlieren ihr Feedback: Aiken hat keinen Platz dafür</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: a Trivolo bank has no place for it</source>
        <translation>
            <numerusform>%n Frage verliert ihr Feedback: Ein Trivolo-Katalog hat keinen Platz dafür</numerusform>
            <numerusform>%n Fragen verlieren ihr Feedback: Ein Trivolo-Katalog hat keinen Platz dafür</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their picture: Aiken has no place for it</source>
        <translation>
            <numerusform>%n Frage verliert ihr Bild: Aiken hat keinen Platz dafür</numerusform>
            <numerusform>%n Fragen verlieren ihr Bild: Aiken hat keinen Platz dafür</numerusform>
        </translation>
    </message>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Fehler: Es wurden keine Fragen gefunden!</translation>
    </message>
    <message>
        <source>%1: error: Cannot open file %1</source>
        <translation>%1: Fehler: Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: Fehler: %2</translation>
    </message>
    <message>
        <source>%1: error: Cannot read file %1</source>
        <translation>%1: Fehler: Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Start Quiz can use it</source>
        <translation>„Quiz starten“ kann ihn verwenden</translation>
    </message>
    <message>
        <source>Start Quiz asks the questions without the pictures that cannot be shown</source>
        <translation>„Quiz starten“ stellt die Fragen ohne die Bilder, die sich nicht anzeigen lassen</translation>
    </message>
    <message>
        <source>Start Quiz would refuse it</source>
        <translation>„Quiz starten“ würde ihn ablehnen</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>the pictures are named from the folder of %1; copy them beside %2</source>
        <translation>die Bilder sind relativ zum Ordner von %1 angegeben; kopieren Sie sie in den Ordner von %2</translation>
    </message>
    <message>
        <source>%1: no question could be converted; %2 not written</source>
        <translation>%1: Keine Frage konnte umgewandelt werden; %2 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>%1: error: cannot write the file: %2</source>
        <translation>%1: Fehler: Die Datei kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the file holds %n bytes; Start Quiz reads a bank of at most %2</source>
        <translation>
            <numerusform>%1: Warnung: Die Datei enthält %n Byte; „Quiz starten“ liest einen Katalog von höchstens %2</numerusform>
            <numerusform>%1: Warnung: Die Datei enthält %n Bytes; „Quiz starten“ liest einen Katalog von höchstens %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>The questions of a bank that were skipped, in the summaries (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n bytes; Start Quiz refuses it with &quot;Text greater than 32K&quot;</source>
        <translation>
            <numerusform>die Datei enthält mehr als %n Byte; „Quiz starten“ lehnt sie mit „Text größer als 32K“ ab</numerusform>
            <numerusform>die Datei enthält mehr als %n Bytes; „Quiz starten“ lehnt sie mit „Text größer als 32K“ ab</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 bank, %3, %4, %5, %6: %7</source>
        <extracomment>The checker&apos;s summary: file, format, the counts of questions, skipped questions, errors and warnings, then the verdict.</extracomment>
        <translation>%1: Katalog im Format %2, %3, %4, %5, %6: %7</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) converted from %2 to %3, %4</source>
        <extracomment>%4 is the count of skipped questions (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%1: %n Frage von %2 nach %3 umgewandelt, %4</numerusform>
            <numerusform>%1: %n Fragen von %2 nach %3 umgewandelt, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankCommands</name>
    <message>
        <source>usage: trivolo --convert IN OUT [--to gift|aiken|trivolo]
       trivolo --check FILE</source>
        <extracomment>The bank tools&apos; usage: the program&apos;s name, the option names and the format names stay as they are; IN, OUT and FILE may be translated.</extracomment>
        <translation>Aufruf: trivolo --convert IN OUT [--to gift|aiken|trivolo]
        trivolo --check FILE</translation>
    </message>
    <message>
        <source>--check and --convert cannot be used together</source>
        <translation>--check und --convert können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; for --to</source>
        <translation>unbekanntes Format „%1“ für --to</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--check takes one file</source>
        <translation>--check erwartet genau eine Datei</translation>
    </message>
    <message>
        <source>--convert takes an input and an output file</source>
        <translation>--convert erwartet eine Eingabe- und eine Ausgabedatei</translation>
    </message>
</context>
<context>
    <name>BankDocument</name>
    <message>
        <source>Edit Question</source>
        <translation>Frage bearbeiten</translation>
    </message>
    <message>
        <source>Edit Answers</source>
        <translation>Antworten bearbeiten</translation>
    </message>
    <message>
        <source>Edit Answer %1</source>
        <translation>Antwort %1 bearbeiten</translation>
    </message>
    <message>
        <source>Set Right Answer</source>
        <translation>Richtige Antwort festlegen</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>Zeitlimit festlegen</translation>
    </message>
    <message>
        <source>Set Weighting</source>
        <translation>Gewichtung festlegen</translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation>Feedback bearbeiten</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Frage hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>Frage duplizieren</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Frage löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Question</source>
        <translation>Frage verschieben</translation>
    </message>
    <message>
        <source>The bank has no file name yet</source>
        <translation>Der Katalog hat noch keinen Dateinamen</translation>
    </message>
    <message>
        <source>An edited line holds a character that the Windows-1252 code page lacks</source>
        <translation>Eine bearbeitete Zeile enthält ein Zeichen, das in der Codepage Windows-1252 fehlt</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is too large for a question bank</source>
        <translation>%1 ist zu groß für einen Fragenkatalog</translation>
    </message>
    <message numerus="yes">
        <source>%n comment line(s) of the file are not written again</source>
        <translation>
            <numerusform>%n Kommentarzeile der Datei wird beim Speichern nicht übernommen</numerusform>
            <numerusform>%n Kommentarzeilen der Datei werden beim Speichern nicht übernommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Feedback of Answer %1</source>
        <translation>Feedback zu Antwort %1 bearbeiten</translation>
    </message>
    <message>
        <source>Set Picture</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>Edit Alternative Text</source>
        <translation>Alternativtext bearbeiten</translation>
    </message>
</context>
<context>
    <name>BankEditing</name>
    <message>
        <source>The question bank editor cannot be opened. %1</source>
        <translation>Der Katalog-Editor kann nicht geöffnet werden. %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened in the question bank editor. %2</source>
        <extracomment>%1 is the question bank, %2 why it is not opened (the administrator&apos;s file)</extracomment>
        <translation>%1 kann nicht im Katalog-Editor geöffnet werden. %2</translation>
    </message>
</context>
<context>
    <name>BankEditorWindow</name>
    <message>
        <source>Question Bank Editor</source>
        <translation>Katalog-Editor</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Frage:</translation>
    </message>
    <message>
        <source>Question line length</source>
        <translation>Länge der Fragezeile</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Answer &amp;1 (right):</source>
        <translation>Antwort &amp;1 (richtig):</translation>
    </message>
    <message>
        <source>Answer &amp;%1:</source>
        <translation>Antwort &amp;%1:</translation>
    </message>
    <message>
        <source>Answer line length</source>
        <translation>Länge der Antwortzeile</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Ri&amp;ght answer:</source>
        <translation>R&amp;ichtige Antwort:</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Zeitlimit:</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>&amp;Weighting:</source>
        <translation>&amp;Gewichtung:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>&amp;Feedback:</source>
        <translation>Feed&amp;back:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Probleme:</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Frage hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>Frage &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>Frage duplizieren</translation>
    </message>
    <message>
        <source>D&amp;uplicate Question</source>
        <translation>Frage &amp;duplizieren</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Frage löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Frage &amp;löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Try Question</source>
        <translation>Frage testen</translation>
    </message>
    <message>
        <source>&amp;Try Question</source>
        <translation>Frage &amp;testen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Su&amp;chen</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened: %2</source>
        <translation>Der Fragenkatalog %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Changes to %1 from %2 were not saved. Restore them?</source>
        <translation>Änderungen an %1 (Stand %2) wurden nicht gespeichert. Möchten Sie sie wiederherstellen?</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1 s)</source>
        <translation>Katalogwert (%1 s)</translation>
    </message>
    <message>
        <source>Default (%1 s)</source>
        <translation>Standardwert (%1 s)</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1)</source>
        <translation>Katalogwert (%1)</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Standardwert (%1)</translation>
    </message>
    <message>
        <source>New bank</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>%1[*] - Question Bank Editor</source>
        <translation>%1[*] – Katalog-Editor</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Zeile %1: %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No problems: Start Quiz can use the bank.</source>
        <translation>Keine Probleme: „Quiz starten“ kann den Katalog verwenden.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>An edited line holds a character that the bank&apos;s code page (Windows-1252) lacks. Save the bank as UTF-8?</source>
        <translation>Eine bearbeitete Zeile enthält ein Zeichen, das in der Codepage des Katalogs (Windows-1252) fehlt. Möchten Sie den Katalog als UTF-8 speichern?</translation>
    </message>
    <message>
        <source>The question bank %1 was not saved: %2</source>
        <translation>Der Fragenkatalog %1 wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Save Question Bank As</source>
        <translation>Fragenkatalog speichern unter</translation>
    </message>
    <message numerus="yes">
        <source>A %1 bank cannot hold all of this bank (%n problem(s)):
%2
Save it anyway?</source>
        <translation>
            <numerusform>Ein Katalog im Format %1 kann nicht alles aus diesem Katalog aufnehmen (%n Problem):
%2
Trotzdem speichern?</numerusform>
            <numerusform>Ein Katalog im Format %1 kann nicht alles aus diesem Katalog aufnehmen (%n Probleme):
%2
Trotzdem speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>The question bank %1 has unsaved changes. Save them?</source>
        <translation>Der Fragenkatalog %1 enthält nicht gespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(neu)</translation>
    </message>
    <message>
        <source>New question?</source>
        <translation>Neue Frage?</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Fragenkataloge (%1)</translation>
    </message>
    <message>
        <source>Trivolo banks (%1)</source>
        <translation>Trivolo-Kataloge (%1)</translation>
    </message>
    <message>
        <source>GIFT banks (%1)</source>
        <translation>GIFT-Kataloge (%1)</translation>
    </message>
    <message>
        <source>Aiken banks (%1)</source>
        <translation>Aiken-Kataloge (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: error: ...&quot;</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>question skipped</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: question skipped: ...&quot;</extracomment>
        <translation>Frage übersprungen</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: warning: ...&quot;</extracomment>
        <translation>Warnung</translation>
    </message>
    <message numerus="yes">
        <source>Question line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Fragezeile: %1 von %n Zeichen</numerusform>
            <numerusform>Fragezeile: %1 von %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Antwortzeile: %1 von %n Zeichen</numerusform>
            <numerusform>Antwortzeile: %1 von %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving writes %1 again as a %2 bank, which leaves out %n thing(s) of it:
%3
Save it anyway?</source>
        <translation>
            <numerusform>Beim Speichern wird %1 wieder im Format %2 geschrieben; dabei fällt %n Angabe weg:
%3
Trotzdem speichern?</numerusform>
            <numerusform>Beim Speichern wird %1 wieder im Format %2 geschrieben; dabei fallen %n Angaben weg:
%3
Trotzdem speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>Feedback on answer %1</source>
        <translation>Feedback zu Antwort %1</translation>
    </message>
    <message>
        <source>Feedback on the question as a whole</source>
        <translation>Feedback zur Frage insgesamt</translation>
    </message>
    <message>
        <source>a new bank</source>
        <translation>einem neuen Katalog</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>A picture file in the bank&apos;s folder, named from that folder</source>
        <translation>Eine Bilddatei im Ordner des Katalogs, angegeben relativ zu diesem Ordner</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <source>Pi&amp;cture:</source>
        <translation>Bi&amp;ld:</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Alternativtext</translation>
    </message>
    <message>
        <source>What a screen reader says for the picture</source>
        <translation>Was ein Bildschirmleser für das Bild vorliest</translation>
    </message>
    <message>
        <source>Alternati&amp;ve text:</source>
        <translation>Alternativ&amp;text:</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Not shown: %1</source>
        <translation>Nicht angezeigt: %1</translation>
    </message>
    <message>
        <source>Save the bank first: a picture is named from the bank&apos;s folder.</source>
        <translation>Speichern Sie zuerst den Katalog: Ein Bild wird relativ zum Ordner des Katalogs angegeben.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>%1. A question&apos;s picture is a PNG, JPEG, GIF or WebP file in the bank&apos;s folder %2 or a folder inside it.</source>
        <translation>%1. Das Bild einer Frage ist eine PNG-, JPEG-, GIF- oder WebP-Datei im Ordner %2 des Katalogs oder in einem seiner Unterordner.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The unsaved changes from %1 are kept: opening the bank again offers them.</source>
        <translation>Die nicht gespeicherten Änderungen (Stand %1) bleiben erhalten: Beim erneuten Öffnen des Katalogs werden sie wieder angeboten.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>Für &amp;später aufheben</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is no longer on disk (moved or deleted). Save writes it again.</source>
        <translation>%1 ist nicht mehr auf dem Datenträger vorhanden (verschoben oder gelöscht). „Speichern“ schreibt die Datei erneut.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been loaded again.</source>
        <translation>%1 wurde auf dem Datenträger geändert und neu geladen.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program. Your changes are kept; saving asks whether to load the file again, overwrite it or save your changes under another name.</source>
        <translation>%1 wurde auf dem Datenträger von einem anderen Programm geändert. Ihre Änderungen bleiben erhalten; beim Speichern werden Sie gefragt, ob Sie die Datei neu laden, sie überschreiben oder Ihre Änderungen unter einem anderen Namen speichern möchten.</translation>
    </message>
    <message>
        <source>The question bank %1 was changed on disk after the editor read it, by another program or another editor. Reload it (your changes are lost), overwrite it (the changes on disk are lost), or save your changes under another name?</source>
        <translation>Der Fragenkatalog %1 wurde, nachdem der Editor ihn gelesen hat, von einem anderen Programm oder einem anderen Editor auf dem Datenträger geändert. Möchten Sie ihn neu laden (Ihre Änderungen gehen verloren), ihn überschreiben (die Änderungen auf dem Datenträger gehen verloren) oder Ihre Änderungen unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>The changes were not autosaved: %1</source>
        <translation>Die Änderungen wurden nicht automatisch gesichert: %1</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the bank were skipped:</source>
        <translation>
            <numerusform>%n Frage des Katalogs wurde übersprungen:</numerusform>
            <numerusform>%n Fragen des Katalogs wurden übersprungen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s) on the bank:</source>
        <translation>
            <numerusform>%n Warnung zum Katalog:</numerusform>
            <numerusform>%n Warnungen zum Katalog:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankLoad</name>
    <message>
        <source>question %1: %2; it is asked without its picture</source>
        <translation>Frage %1: %2; sie wird ohne ihr Bild gestellt</translation>
    </message>
</context>
<context>
    <name>BankQuestionTableModel</name>
    <message>
        <source>&quot;%1&quot;?</source>
        <extracomment>A time limit in the editor&apos;s table that is not a number: the text as the bank has it.</extracomment>
        <translation>„%1“?</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No time limit, in the editor&apos;s table.</extracomment>
        <translation>keins</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s (bank)</source>
        <translation>%1 s (Katalog)</translation>
    </message>
    <message>
        <source>none (default)</source>
        <translation>keins (Standard)</translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation>%1 s (Standard)</translation>
    </message>
    <message>
        <source>%1 (bank)</source>
        <translation>%1 (Katalog)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the questions&apos; numbers in the editor&apos;s table.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
</context>
<context>
    <name>BankText</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Text greater than 32K</source>
        <translation>Text größer als 32K</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop quiz program: questions drawn at random from a plain-text question bank, scored, and logged.</source>
        <translation>Ein Quizprogramm für den Desktop: Fragen werden zufällig aus einem Fragenkatalog im Textformat gezogen, bewertet und protokolliert.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen erhalten Sie mit „%1 --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
</context>
<context>
    <name>CountdownFigures</name>
    <message>
        <source>Seconds left</source>
        <extracomment>Screen reader&apos;s name of the figures beside the countdown bar</extracomment>
        <translation>Verbleibende Sekunden</translation>
    </message>
</context>
<context>
    <name>CountdownMilestones</name>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken by the screen reader when a question&apos;s time has run out</extracomment>
        <translation>Die Zeit ist abgelaufen</translation>
    </message>
    <message numerus="yes">
        <source>Half time: %n second(s) left</source>
        <extracomment>Spoken by the screen reader when half of a question&apos;s time is gone</extracomment>
        <translation>
            <numerusform>Halbzeit: noch %n Sekunde</numerusform>
            <numerusform>Halbzeit: noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <extracomment>Spoken by the screen reader as a question&apos;s time runs out</extracomment>
        <translation>
            <numerusform>Noch %n Sekunde</numerusform>
            <numerusform>Noch %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CuePlayerLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the sound module&apos;s file path</extracomment>
        <translation>%1 stammt aus einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>The sound module %1 is missing; install the program again to play sounds.</source>
        <extracomment>%1 is the sound module&apos;s file name</extracomment>
        <translation>Das Audiomodul %1 fehlt; installieren Sie das Programm erneut, um Töne abzuspielen.</translation>
    </message>
    <message>
        <source>The sound module could not be opened (%1); install the program again to play sounds.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>Das Audiomodul konnte nicht geöffnet werden (%1); installieren Sie das Programm erneut, um Töne abzuspielen.</translation>
    </message>
    <message>
        <source>The sound player could not be started.</source>
        <translation>Die Audiowiedergabe konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>CueStream</name>
    <message>
        <source>It is not a wave file.</source>
        <translation>Sie ist keine WAV-Datei.</translation>
    </message>
    <message>
        <source>It has no sound channels.</source>
        <translation>Sie enthält keine Audiokanäle.</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Comma-separated files (%1)</source>
        <translation>Kommagetrennte Dateien (%1)</translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation>PDF-Dateien (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>%1 is a FIFO, not a regular file</source>
        <translation>%1 ist ein FIFO, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is not a file, not a regular file</source>
        <translation>%1 ist keine Datei, also keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (line %2)</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert (Zeile %2)</translation>
    </message>
    <message>
        <source>an empty answer</source>
        <extracomment>Why a question is skipped; completes &quot;question skipped: &quot;.</extracomment>
        <translation>eine leere Antwort</translation>
    </message>
    <message>
        <source>no answer is fully right (partial credit counts as wrong)</source>
        <translation>keine Antwort ist vollständig richtig (Teilpunkte zählen als falsch)</translation>
    </message>
    <message>
        <source>no answer is marked right (=)</source>
        <translation>keine Antwort ist als richtig markiert (=)</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>mehrere richtige Antworten</translation>
    </message>
    <message>
        <source>fewer than two answers</source>
        <translation>weniger als zwei Antworten</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n Antwort, mehr als das Quiz anbietet (%1)</numerusform>
            <numerusform>%n Antworten, mehr als das Quiz anbietet (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the question stands right under the &quot;$CATEGORY:&quot; line %1 with no blank line between, so it is read as part of that line (the platforms drop it too)</source>
        <translation>die Frage steht direkt unter der „$CATEGORY:“-Zeile %1 ohne Leerzeile dazwischen und wird daher als Teil dieser Zeile gelesen (auch die Lernplattformen verwerfen sie)</translation>
    </message>
    <message>
        <source>a description (no answer block)</source>
        <translation>eine Beschreibung (kein Antwortblock)</translation>
    </message>
    <message>
        <source>the answer block has no closing &quot;}&quot;</source>
        <translation>der Antwortblock hat keine schließende „}“</translation>
    </message>
    <message>
        <source>more than one answer block</source>
        <translation>mehr als ein Antwortblock</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>eine Freitextfrage</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>eine numerische Frage</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>eine Zuordnungsfrage</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>eine Kurzantwortfrage</translation>
    </message>
    <message>
        <source>the question has no text to show</source>
        <translation>die Frage hat keinen Text, der angezeigt werden kann</translation>
    </message>
    <message numerus="yes">
        <source>the question holds %n pictures; the quiz shows the first, &quot;%1&quot;</source>
        <translation>
            <numerusform>die Frage enthält %n Bild; das Quiz zeigt das erste, „%1“</numerusform>
            <numerusform>die Frage enthält %n Bilder; das Quiz zeigt das erste, „%1“</numerusform>
        </translation>
    </message>
    <message>
        <source>fewer than two answers, which GIFT reads as another kind of question</source>
        <translation>weniger als zwei Antworten, was GIFT als eine andere Fragenart liest</translation>
    </message>
</context>
<context>
    <name>InOutError</name>
    <message>
        <source>File access denied: %1 is locked by another program</source>
        <translation>Dateizugriff verweigert: %1 ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>File access denied: %1 cannot be locked, its file system does not support file locks</source>
        <translation>Dateizugriff verweigert: %1 kann nicht gesperrt werden, da sein Dateisystem keine Dateisperren unterstützt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Ungültiges Laufwerk</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>Your surname</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s surname box</extracomment>
        <translation>Ihr Nachname</translation>
    </message>
    <message>
        <source>Your first name; Enter starts the quiz</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s first name box</extracomment>
        <translation>Ihr Vorname; die Eingabetaste startet das Quiz</translation>
    </message>
    <message>
        <source>The question on show of the questions asked</source>
        <extracomment>Screen reader&apos;s description of the box showing the question&apos;s number, as &quot; 3 / 5&quot;</extracomment>
        <translation>Nummer der angezeigten Frage und Anzahl der gestellten Fragen</translation>
    </message>
    <message>
        <source>The points scored so far and their percentage</source>
        <extracomment>Screen reader&apos;s description of the box showing the score</extracomment>
        <translation>Die bisher erreichten Punkte und ihr Anteil in Prozent</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Screen reader&apos;s description of the area showing the question&apos;s text</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Verbleibende Zeit</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of an information or error box</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of a message box that informs</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box that reports an error</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Title of a message box that asks Yes or No</extracomment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>An unexpected error&apos;s report: %1 is its message, without a full stop</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Cannot make the folder of the quizzes waiting for the results server: %1</source>
        <translation>Der Ordner für die Quiz, die auf den Ergebnisserver warten, kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot keep the quiz for the results server in %1: %2</source>
        <translation>Das Quiz für den Ergebnisserver kann nicht in %1 abgelegt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) waiting for the server</source>
        <translation>
            <numerusform>%n Quiz wartet auf den Server</numerusform>
            <numerusform>%n Quiz warten auf den Server</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the outbox never follows</source>
        <translation>es ist eine symbolische Verknüpfung, und solchen folgt der Postausgang nie</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than the %1 MB a quiz&apos;s record may be</source>
        <extracomment>%1 is a size in MB</extracomment>
        <translation>es ist größer als die %1 MB, die der Datensatz eines Quiz höchstens umfassen darf</translation>
    </message>
    <message>
        <source>The results server has the quiz in %1, but the file could not be removed from the outbox: %2</source>
        <extracomment>%1 is the outbox&apos;s file, %2 why it could not be removed</extracomment>
        <translation>Der Ergebnisserver hat das Quiz aus %1 erhalten, aber die Datei konnte nicht aus dem Postausgang entfernt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n only in memory</source>
        <extracomment>%1 is &quot;N quizzes waiting for the server&quot;</extracomment>
        <translation>
            <numerusform>%1, %n nur im Arbeitsspeicher</numerusform>
            <numerusform>%1, %n nur im Arbeitsspeicher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) set aside</source>
        <translation>
            <numerusform>%n Quiz zurückgestellt</numerusform>
            <numerusform>%n Quiz zurückgestellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The outbox %1 cannot keep %n quiz(zes): they are lost if the program ends before the server has them.</source>
        <extracomment>%1 is the outbox&apos;s folder</extracomment>
        <translation>
            <numerusform>Im Postausgang %1 kann %n Quiz nicht abgelegt werden: Es geht verloren, wenn das Programm endet, bevor der Server es erhalten hat.</numerusform>
            <numerusform>Im Postausgang %1 können %n Quiz nicht abgelegt werden: Sie gehen verloren, wenn das Programm endet, bevor der Server sie erhalten hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside in %1, as the server cannot take them as they are:</source>
        <extracomment>%1 is the folder of the quizzes set aside</extracomment>
        <translation>Zurückgestellt in %1, da der Server sie so nicht annehmen kann:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file of a quiz set aside, %2 why</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PictureDecoding</name>
    <message>
        <source>is %1 x %2 pixels, larger than %3 x %3</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;; %1 x %2 is the picture&apos;s size, %3 x %3 the largest allowed</extracomment>
        <translation>ist %1 × %2 Pixel groß, größer als %3 × %3</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture that can be read</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;</extracomment>
        <translation>ist kein lesbares PNG-, JPEG-, GIF- oder WebP-Bild</translation>
    </message>
    <message>
        <source>cannot be decoded (%1)</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;; %1 is the image reader&apos;s own reason</extracomment>
        <translation>kann nicht dekodiert werden (%1)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>names no file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>bezeichnet keine Datei</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>is a URL, not a file beside the bank</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>ist eine URL, keine Datei neben dem Katalog</translation>
    </message>
    <message>
        <source>is an absolute path, not one relative to the bank&apos;s folder</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>ist ein absoluter Pfad, kein Pfad relativ zum Ordner des Katalogs</translation>
    </message>
    <message>
        <source>leaves the bank&apos;s folder (&quot;..&quot;)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>verlässt den Ordner des Katalogs („..“)</translation>
    </message>
    <message>
        <source>names the bank&apos;s folder, not a file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>bezeichnet den Ordner des Katalogs, keine Datei</translation>
    </message>
    <message>
        <source>is missing: the bank&apos;s folder cannot be found</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>fehlt: Der Ordner des Katalogs wurde nicht gefunden</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>ist eine symbolische Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>is missing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>leads outside the bank&apos;s folder (a symbolic link)</source>
        <translation>führt aus dem Ordner des Katalogs hinaus (eine symbolische Verknüpfung)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is a folder, not a picture file</source>
        <translation>ist ein Ordner, keine Bilddatei</translation>
    </message>
    <message>
        <source>is not a regular file (a device or a FIFO)</source>
        <translation>ist keine reguläre Datei (ein Gerät oder ein FIFO)</translation>
    </message>
    <message numerus="yes">
        <source>is larger than 10 MB (%1 bytes)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>
            <numerusform>ist größer als 10 MB (%1 Byte)</numerusform>
            <numerusform>ist größer als 10 MB (%1 Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>is larger than 10 MB</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>ist größer als 10 MB</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>ist kein PNG-, JPEG-, GIF- oder WebP-Bild</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 what is wrong with it (&quot;is missing&quot;, &quot;cannot be read&quot;, ...).</extracomment>
        <translation>das Bild „%1“ %2</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>Click the picture or press P to see it full size.</source>
        <extracomment>Screen reader&apos;s description of a question&apos;s picture; P is the key that opens it full size</extracomment>
        <translation>Klicken Sie auf das Bild oder drücken Sie P, um es in voller Größe zu sehen.</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreviewLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the print module&apos;s file path</extracomment>
        <translation>%1 stammt aus einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>The print module %1 is missing (looked for as %2); install the program again to print.</source>
        <extracomment>%1 is the print module&apos;s file name, %2 the paths looked at, separated by semicolons</extracomment>
        <translation>Das Druckmodul %1 fehlt (gesucht als %2); installieren Sie das Programm erneut, um zu drucken.</translation>
    </message>
    <message>
        <source>The print module could not be opened (%1); install the program again to print.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>Das Druckmodul konnte nicht geöffnet werden (%1); installieren Sie das Programm erneut, um zu drucken.</translation>
    </message>
    <message>
        <source>The print preview could not be shown.</source>
        <translation>Die Druckvorschau konnte nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>PrintedReports</name>
    <message>
        <source>No quizzes to count.</source>
        <translation>Keine Quiz zum Auswerten.</translation>
    </message>
    <message>
        <source>Quizzes: %1</source>
        <extracomment>The number of quizzes the figures are of</extracomment>
        <translation>Anzahl der Quiz: %1</translation>
    </message>
    <message>
        <source>Mean: %1    Median: %2</source>
        <translation>Mittelwert: %1    Median: %2</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>A band of scores: the quizzes scoring at least this percentage</extracomment>
        <translation>%1&#xa0;% oder mehr</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A band of scores and the share of the quizzes in it, e.g. &quot;85 % or more: 40.0 %&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The title of the printed results report</extracomment>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The title of the printed report on the questions of a bank</extracomment>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Katalog: %1</translation>
    </message>
    <message>
        <source>Review of the quiz</source>
        <extracomment>The title of the printed review of one candidate&apos;s quiz</extracomment>
        <translation>Rückschau auf das Quiz</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the surname, %2 the first name</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>QtCuePlayer</name>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the sound file&apos;s path, %2 why it cannot be played, a whole sentence</extracomment>
        <translation>Die Audiodatei „%1“ kann nicht abgespielt werden. %2</translation>
    </message>
    <message>
        <source>mono</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;</extracomment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;</extracomment>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1-channel</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;; %1 is the number of channels</extracomment>
        <translation>%1-Kanal</translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation>Die Audioausgabe konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The sound output failed while playing.</source>
        <translation>Die Audioausgabe ist bei der Wiedergabe ausgefallen.</translation>
    </message>
    <message>
        <source>The sound output cannot play %1 sound at %2 Hz.</source>
        <extracomment>%1 is &quot;mono&quot;, &quot;stereo&quot; or &quot;5-channel&quot;, %2 the sampling rate</extracomment>
        <translation>Die Audioausgabe kann %1-Audio mit %2 Hz nicht wiedergeben.</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Fehler: Es wurden keine Fragen gefunden!</translation>
    </message>
    <message>
        <source>Error : The Number of Questions (%1) is different to the number of sets of Answers (%2) !!</source>
        <translation>Fehler: Die Anzahl der Fragen (%1) weicht von der Anzahl der Antwortsätze (%2) ab!!</translation>
    </message>
</context>
<context>
    <name>QuestionPictureArea</name>
    <message>
        <source>Question %1: the picture &quot;%2&quot; %3.</source>
        <extracomment>%1 is the question&apos;s number, %2 the picture&apos;s file name, %3 why it cannot be shown (as &quot;is missing&quot;)</extracomment>
        <translation>Frage %1: Das Bild „%2“ %3.</translation>
    </message>
</context>
<context>
    <name>QuestionStatistics</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the bank</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gestellt</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Lösungsquote</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Sekunden (Mittel)</translation>
    </message>
    <message>
        <source>Wrong answer chosen most</source>
        <translation>Häufigste falsche Antwort</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>most got it wrong</source>
        <translation>von den meisten falsch beantwortet</translation>
    </message>
    <message>
        <source>better candidates got it wrong more</source>
        <translation>bessere Teilnehmer lagen öfter falsch</translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <extracomment>A wrong answer and the number of times it was chosen, e.g. &quot;Paris (3×)&quot;</extracomment>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>In %1 kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>QuestionStatisticsModel</name>
    <message>
        <source>The share answered right</source>
        <translation>Der Anteil richtiger Antworten</translation>
    </message>
    <message>
        <source>How well the question tells stronger candidates from weaker ones: the correlation of its score with the rest of the quiz (-1 to 1)</source>
        <translation>Wie gut die Frage stärkere von schwächeren Teilnehmern unterscheidet: die Korrelation ihrer Punktzahl mit dem Rest des Quiz (-1 bis 1)</translation>
    </message>
</context>
<context>
    <name>QuestionTrial</name>
    <message numerus="yes">
        <source>The quiz reads 255 characters of a line: the last %n letter(s) of the question are not shown.</source>
        <translation>
            <numerusform>Das Quiz liest nur 255 Zeichen einer Zeile: Der letzte %n Buchstabe der Frage wird nicht angezeigt.</numerusform>
            <numerusform>Das Quiz liest nur 255 Zeichen einer Zeile: Die letzten %n Buchstaben der Frage werden nicht angezeigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The quiz reads 255 characters of a line: %1 is not offered whole.</source>
        <translation>Das Quiz liest nur 255 Zeichen einer Zeile: Von %1 wird nur der Anfang angeboten.</translation>
    </message>
    <message>
        <source>No question is selected.</source>
        <translation>Es ist keine Frage ausgewählt.</translation>
    </message>
    <message>
        <source>The quiz skips this question: %1</source>
        <translation>Das Quiz überspringt diese Frage: %1</translation>
    </message>
    <message>
        <source>Start Quiz refuses the bank: %1</source>
        <translation>„Quiz starten“ lehnt den Katalog ab: %1</translation>
    </message>
    <message>
        <source>The quiz finds no answer line for this question.</source>
        <translation>Das Quiz findet keine Antwortzeile für diese Frage.</translation>
    </message>
    <message>
        <source>The quiz finds no answer to offer.</source>
        <translation>Das Quiz findet keine Antwort, die es anbieten kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An answer quoted in the trial&apos;s notes: the language&apos;s own quotation marks around %1</extracomment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>QuestionTrialWindow</name>
    <message>
        <source>Question : </source>
        <translation>Frage: </translation>
    </message>
    <message>
        <source>Question as shown</source>
        <translation>Frage, wie sie angezeigt wird</translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <translation>Wählen Sie Ihre Antwort: </translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Try Question %1</source>
        <translation>Frage %1 testen</translation>
    </message>
    <message>
        <source>Time limit %1 s, weighting %2.</source>
        <translation>Zeitlimit %1 s, Gewichtung %2.</translation>
    </message>
    <message>
        <source>No time limit, weighting %1.</source>
        <translation>Kein Zeitlimit, Gewichtung %1.</translation>
    </message>
    <message>
        <source>The right answer, &quot;%1&quot;, is on choice %2 this time.</source>
        <translation>Die richtige Antwort „%1“ ist diesmal Auswahlmöglichkeit %2.</translation>
    </message>
</context>
<context>
    <name>QuestionsView</name>
    <message>
        <source>&amp;Bank:</source>
        <translation>&amp;Katalog:</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <translation>F&amp;ilter:</translation>
    </message>
    <message>
        <source>Question text</source>
        <translation>Fragetext</translation>
    </message>
    <message>
        <source>Questions of the bank</source>
        <translation>Fragen des Katalogs</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers file</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Antwortdatei zu lesen</translation>
    </message>
    <message>
        <source>The answers file could not be read: %1.</source>
        <translation>Die Antwortdatei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings, so no answers are recorded.</source>
        <translation>Unter Datei &gt; Einstellungen ist kein Ergebnisprotokoll festgelegt, daher werden keine Antworten aufgezeichnet.</translation>
    </message>
    <message>
        <source>The answers file %1 does not exist yet: no quiz has been recorded.</source>
        <translation>Die Antwortdatei %1 existiert noch nicht: Es wurde noch kein Quiz aufgezeichnet.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of %1 could not be read.</source>
        <translation>
            <numerusform>%n Datensatz von %1 konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Datensätze von %1 konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No questions to count.</source>
        <translation>Keine Fragen zum Auswerten.</translation>
    </message>
    <message numerus="yes">
        <source>%n finished quiz(zes)</source>
        <translation>
            <numerusform>%n abgeschlossenes Quiz</numerusform>
            <numerusform>%n abgeschlossene Quiz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>%1 is the finished quizzes, %2 the questions counted: &quot;4 finished quizzes, 3 questions.&quot;</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n left unfinished, not counted.</source>
        <extracomment>Quizzes of the bank left unfinished</extracomment>
        <translation>
            <numerusform>%n nicht beendetes Quiz wird nicht gezählt.</numerusform>
            <numerusform>%n nicht beendete Quiz werden nicht gezählt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) most of the room got wrong (is/are) marked.</source>
        <translation>
            <numerusform>%n Frage, die die meisten im Raum falsch beantwortet haben, ist markiert.</numerusform>
            <numerusform>%n Fragen, die die meisten im Raum falsch beantwortet haben, sind markiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Fragen exportieren</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Antworten zu lesen</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>Der Ergebnisserver konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>E&amp;xport Questions…</source>
        <translation>Fragen expor&amp;tieren…</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 (%n shown).</source>
        <extracomment>%1 is the finished quizzes, %2 the questions counted, %n the questions the filter shows</extracomment>
        <translation>
            <numerusform>%1, %2 (%n angezeigt).</numerusform>
            <numerusform>%1, %2 (%n angezeigt).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizAnswers</name>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>quiz left</source>
        <translation>Quiz abgebrochen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2% (left unfinished)</source>
        <translation>
            <numerusform>Punktzahl: %1 von %n Punkt, %2&#xa0;% (nicht beendet)</numerusform>
            <numerusform>Punktzahl: %1 von %n Punkten, %2&#xa0;% (nicht beendet)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Punktzahl: %1 von %n Punkt, %2&#xa0;%</numerusform>
            <numerusform>Punktzahl: %1 von %n Punkten, %2&#xa0;%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRecord</name>
    <message>
        <source>it is not a quiz&apos;s record</source>
        <translation>es ist kein Datensatz eines Quiz</translation>
    </message>
    <message>
        <source>it has no quiz id</source>
        <translation>es hat keine Quiz-ID</translation>
    </message>
    <message>
        <source>a field of the quiz is missing or not a text</source>
        <translation>ein Feld des Quiz fehlt oder ist kein Text</translation>
    </message>
    <message>
        <source>its start or end is not a date and time</source>
        <translation>sein Beginn oder Ende ist keine Angabe von Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>its time taken is not a number</source>
        <translation>seine benötigte Zeit ist keine Zahl</translation>
    </message>
    <message>
        <source>its percentage is not a whole number from 0 to 100</source>
        <translation>sein Prozentwert ist keine ganze Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>it has no list of the questions asked</source>
        <translation>es enthält keine Liste der gestellten Fragen</translation>
    </message>
    <message>
        <source>a question of the quiz is not recorded whole</source>
        <translation>eine Frage des Quiz ist nicht vollständig aufgezeichnet</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>es endet, bevor es beginnt</translation>
    </message>
    <message>
        <source>its time taken is negative or out of range</source>
        <translation>seine benötigte Zeit ist negativ oder liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>it names no question bank</source>
        <translation>es nennt keinen Fragenkatalog</translation>
    </message>
    <message>
        <source>a question of the quiz has a negative time taken</source>
        <translation>bei einer Frage des Quiz ist die benötigte Zeit negativ</translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the quiz</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source> [picture: %1]</source>
        <extracomment>Added after a question&apos;s text; %1 is the file name of its picture</extracomment>
        <translation> [Bild: %1]</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Punktzahl: %1 von %n Punkt, %2&#xa0;%</numerusform>
            <numerusform>Punktzahl: %1 von %n Punkten, %2&#xa0;%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message numerus="yes">
        <source>You will now be asked %n questions at random</source>
        <extracomment>The first of three lines; the next one goes on &quot;out of a set of ... questions.&quot;</extracomment>
        <translation>
            <numerusform>Sie erhalten jetzt %n zufällig ausgewählte Frage</numerusform>
            <numerusform>Sie erhalten jetzt %n zufällig ausgewählte Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>out of a set of %n questions. </source>
        <translation>
            <numerusform>aus einem Satz von %n Frage. </numerusform>
            <numerusform>aus einem Satz von %n Fragen. </numerusform>
        </translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start the Quiz.  Good Luck !</source>
        <extracomment>%1 is the caption of the button, &quot;Go to the First Question&quot;</extracomment>
        <translation>Klicken Sie auf „%1“, um zu beginnen. Viel Glück!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you got a perfect score !</source>
        <translation>Das Quiz ist beendet – und Sie haben die volle Punktzahl erreicht!</translation>
    </message>
    <message>
        <source>Keep up the superb work !</source>
        <translation>Weiter so, hervorragende Arbeit!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored extremely well !</source>
        <translation>Das Quiz ist beendet – und Sie haben ausgezeichnet abgeschnitten!</translation>
    </message>
    <message>
        <source>Keep up the excellent work !</source>
        <translation>Weiter so, ausgezeichnete Arbeit!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored very well !</source>
        <translation>Das Quiz ist beendet – und Sie haben sehr gut abgeschnitten!</translation>
    </message>
    <message>
        <source>Keep up the great work !</source>
        <translation>Weiter so, sehr gute Arbeit!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored well !</source>
        <translation>Das Quiz ist beendet – und Sie haben gut abgeschnitten!</translation>
    </message>
    <message>
        <source>Keep up the good work !</source>
        <translation>Weiter so, gute Arbeit!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you didn&apos;t score very well !</source>
        <translation>Das Quiz ist beendet – und Sie haben nicht sehr gut abgeschnitten!</translation>
    </message>
    <message>
        <source>More work is needed !</source>
        <translation>Da ist noch mehr Übung nötig!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored badly !</source>
        <translation>Das Quiz ist beendet – und Sie haben schlecht abgeschnitten!</translation>
    </message>
    <message>
        <source>A lot more work is needed !</source>
        <translation>Da ist noch viel mehr Übung nötig!</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>Go to the First Question</source>
        <translation>Zur ersten Frage</translation>
    </message>
    <message>
        <source>Go to the Next Question</source>
        <translation>Zur nächsten Frage</translation>
    </message>
    <message>
        <source>Finish the Quiz</source>
        <translation>Quiz abschließen</translation>
    </message>
    <message>
        <source>You must enter your Surname and First Name before proceeding with the Quiz.</source>
        <translation>Bitte geben Sie Ihren Nachnamen und Ihren Vornamen ein, bevor Sie mit dem Quiz fortfahren.</translation>
    </message>
    <message>
        <source>Every question of the bank has been asked</source>
        <translation>Alle Fragen des Katalogs wurden gestellt</translation>
    </message>
    <message numerus="yes">
        <source>Your Surname and First Name may have at most %n characters each. Please shorten them before proceeding with the Quiz.</source>
        <translation>
            <numerusform>Ihr Nachname und Ihr Vorname dürfen jeweils höchstens %n Zeichen lang sein. Bitte kürzen Sie sie, bevor Sie mit dem Quiz fortfahren.</numerusform>
            <numerusform>Ihr Nachname und Ihr Vorname dürfen jeweils höchstens %n Zeichen lang sein. Bitte kürzen Sie sie, bevor Sie mit dem Quiz fortfahren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>In %1 kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsFigures</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n row(s)</source>
        <extracomment>The rows the filter shows, of all the rows of the results log</extracomment>
        <translation>
            <numerusform>%1 von %n Zeile</numerusform>
            <numerusform>%1 von %n Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsLogReader</name>
    <message numerus="yes">
        <source>%n line(s) could not be read: %1</source>
        <translation>
            <numerusform>%n Zeile konnte nicht gelesen werden: %1</numerusform>
            <numerusform>%n Zeilen konnten nicht gelesen werden: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Trivolo report</source>
        <extracomment>The title a saved PDF report gives itself</extracomment>
        <translation>Trivolo-Bericht</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>In %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Druckvorschau: %1</translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt&apos;s SQL module is not installed (on Debian, the package libqt6sql6-psql)</source>
        <translation>Der PostgreSQL-Treiber des SQL-Moduls von Qt ist nicht installiert (unter Debian das Paket libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>Cannot reach the results server %1: %2</source>
        <translation>Der Ergebnisserver %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The results server %1 refused the connection&apos;s settings: %2</source>
        <translation>Der Ergebnisserver %1 hat die Verbindungseinstellungen abgelehnt: %2</translation>
    </message>
    <message>
        <source>The results server %1 cannot say its tables&apos; version: %2</source>
        <translation>Der Ergebnisserver %1 kann die Version seiner Tabellen nicht angeben: %2</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1 (%2): %3</source>
        <extracomment>%2 is the step that failed (a migration&apos;s name, or &quot;lock&quot;, &quot;version table&quot;, &quot;version&quot;)</extracomment>
        <translation>Die Ergebnistabellen auf %1 können nicht angelegt werden (%2): %3</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1: %2</source>
        <translation>Die Ergebnistabellen auf %1 können nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>version table</source>
        <extracomment>A step of making the results tables: the lock, the schema and the table of its versions</extracomment>
        <translation>Versionstabelle</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>A step of making the results tables: reading their version</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>The results server %1 did not take the quiz of %2 %3: %4</source>
        <extracomment>%2 is the first name, %3 the surname of the candidate</extracomment>
        <translation>Der Ergebnisserver %1 hat das Quiz von %2 %3 nicht angenommen: %4</translation>
    </message>
    <message>
        <source>The results server %1 did not give its results: %2</source>
        <translation>Der Ergebnisserver %1 hat seine Ergebnisse nicht geliefert: %2</translation>
    </message>
    <message>
        <source>The results server %1 did not give its answers: %2</source>
        <translation>Der Ergebnisserver %1 hat seine Antworten nicht geliefert: %2</translation>
    </message>
    <message>
        <source>the connection&apos;s client library cannot be reached</source>
        <translation>die Client-Bibliothek der Verbindung ist nicht erreichbar</translation>
    </message>
    <message numerus="yes">
        <source>it did not answer within %n seconds, perhaps because another session holds the results tables locked (%1)</source>
        <translation>
            <numerusform>er hat nicht innerhalb von %n Sekunde geantwortet, vielleicht weil eine andere Sitzung die Ergebnistabellen gesperrt hält (%1)</numerusform>
            <numerusform>er hat nicht innerhalb von %n Sekunden geantwortet, vielleicht weil eine andere Sitzung die Ergebnistabellen gesperrt hält (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The results server %1 cannot say the rights of the role %2: %3</source>
        <translation>Der Ergebnisserver %1 kann die Rechte der Rolle %2 nicht angeben: %3</translation>
    </message>
    <message>
        <source>The database&apos;s administrator applies this version&apos;s schema as its owner: see trivolo --server-schema.</source>
        <translation>Der Administrator der Datenbank spielt als ihr Eigentümer das Schema dieser Version ein: siehe trivolo --server-schema.</translation>
    </message>
</context>
<context>
    <name>ResultsServerLink</name>
    <message>
        <source>The outbox cannot keep quizzes for the server</source>
        <translation>Im Postausgang können keine Quiz für den Server abgelegt werden</translation>
    </message>
    <message>
        <source>The results server takes the quizzes again.</source>
        <translation>Der Ergebnisserver nimmt die Quiz wieder an.</translation>
    </message>
</context>
<context>
    <name>ResultsTableModel</name>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>Fi&amp;lter:</translation>
    </message>
    <message>
        <source>Name or date</source>
        <translation>Name oder Datum</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apier:</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The paper size used in North America</extracomment>
        <translation>US-Letter</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>The page on view in a print preview, to print</source>
        <translation>Öffnet die angezeigte Seite in einer Druckvorschau zum Drucken</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>PDF spei&amp;chern…</translation>
    </message>
    <message>
        <source>The page on view as a PDF file</source>
        <translation>Speichert die angezeigte Seite als PDF-Datei</translation>
    </message>
    <message>
        <source>Results log</source>
        <translation>Ergebnisprotokoll</translation>
    </message>
    <message>
        <source>Results server</source>
        <translation>Ergebnisserver</translation>
    </message>
    <message>
        <source>Results from</source>
        <translation>Quelle der Ergebnisse</translation>
    </message>
    <message>
        <source>Room (machine)</source>
        <translation>Raum (Rechner)</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Re&amp;view…</source>
        <translation>&amp;Rückschau…</translation>
    </message>
    <message>
        <source>The answers of the quiz selected, to read, print or save as PDF</source>
        <translation>Zeigt die Antworten des ausgewählten Quiz zum Lesen, Drucken oder Speichern als PDF</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Results server: %1</source>
        <translation>Ergebnisserver: %1</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings.</source>
        <translation>Unter Datei &gt; Einstellungen ist kein Ergebnisprotokoll festgelegt.</translation>
    </message>
    <message>
        <source>Results log: %1</source>
        <translation>Ergebnisprotokoll: %1</translation>
    </message>
    <message>
        <source>Not enough memory to read the results</source>
        <translation>Nicht genügend Arbeitsspeicher, um die Ergebnisse zu lesen</translation>
    </message>
    <message>
        <source>Not enough memory to read the log</source>
        <translation>Nicht genügend Arbeitsspeicher, um das Protokoll zu lesen</translation>
    </message>
    <message>
        <source>The results log does not exist yet: no quiz has been logged.</source>
        <translation>Das Ergebnisprotokoll existiert noch nicht: Es wurde noch kein Quiz protokolliert.</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>Der Ergebnisserver konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The results log could not be read: %1.</source>
        <translation>Das Ergebnisprotokoll konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>No results log</source>
        <translation>Kein Ergebnisprotokoll</translation>
    </message>
    <message>
        <source>%1, filtered by “%2”</source>
        <extracomment>%1 is the results log, %2 the filter&apos;s text</extracomment>
        <translation>%1, gefiltert nach „%2“</translation>
    </message>
    <message>
        <source>Select the quiz to review in the table first.</source>
        <translation>Wählen Sie zuerst in der Tabelle das Quiz aus, das Sie ansehen möchten.</translation>
    </message>
    <message>
        <source>No answers of %1 %2&apos;s quiz are recorded in %3.</source>
        <translation>Zum Quiz von %1 %2 sind in %3 keine Antworten aufgezeichnet.</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <translation>Rückschau: %1, %2</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Read the results again (F5)</source>
        <translation>Ergebnisse neu einlesen (F5)</translation>
    </message>
    <message>
        <source>%1, room %2</source>
        <translation>%1, Raum %2</translation>
    </message>
    <message>
        <source>%1, bank %2</source>
        <translation>%1, Katalog %2</translation>
    </message>
    <message>
        <source>Refre&amp;sh</source>
        <translation>Akt&amp;ualisieren</translation>
    </message>
    <message>
        <source>%1 The rows shown are those it gave at %2.</source>
        <extracomment>%1 says why the server could not be read, %2 is the time of the reading shown</extracomment>
        <translation>%1 Angezeigt werden die Zeilen, die er am %2 geliefert hat.</translation>
    </message>
    <message>
        <source>%1, as read at %2</source>
        <extracomment>%1 is the results server, %2 the time its rows were read</extracomment>
        <translation>%1, Stand %2</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review Last Quiz</source>
        <translation>Letztes Quiz ansehen</translation>
    </message>
    <message>
        <source>Questions asked</source>
        <translation>Gestellte Fragen</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>&amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
</context>
<context>
    <name>RoomRestrictions</name>
    <message>
        <source>A quiz is in progress. Exit and leave it unfinished? An unfinished quiz is not logged.</source>
        <translation>Ein Quiz läuft gerade. Möchten Sie das Programm beenden und das Quiz abbrechen? Ein nicht beendetes Quiz wird nicht protokolliert.</translation>
    </message>
    <message>
        <source>A quiz is in progress: the administrator does not allow leaving it before its end.</source>
        <translation>Ein Quiz läuft gerade: Der Administrator erlaubt nicht, es vor dem Ende zu verlassen.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The results server&apos;s address in the administrator&apos;s file is not usable: %1</source>
        <extracomment>%1 says what is wrong with the address</extracomment>
        <translation>Die Adresse des Ergebnisservers in der Datei des Administrators ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>write it as postgresql://host:port/database?user=name</source>
        <translation>schreiben Sie sie als postgresql://host:port/database?user=name</translation>
    </message>
    <message>
        <source>it holds a password. Take the password out of the address and put it in ~/.pgpass (or the file PGPASSFILE names) of each machine&apos;s user</source>
        <translation>sie enthält ein Passwort. Entfernen Sie das Passwort aus der Adresse und tragen Sie es auf jedem Rechner in die Datei ~/.pgpass (oder die in PGPASSFILE genannte Datei) des Benutzers ein</translation>
    </message>
    <message>
        <source>sslmode must be one of %1</source>
        <translation>sslmode muss einer dieser Werte sein: %1</translation>
    </message>
    <message>
        <source>it has a setting this program does not know: %1</source>
        <translation>sie enthält eine Einstellung, die dieses Programm nicht kennt: %1</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>sie nennt keinen Server</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host:port/database)</source>
        <translation>sie nennt keine Datenbank (postgresql://host:port/database)</translation>
    </message>
    <message>
        <source>it names no user (?user=name)</source>
        <translation>sie nennt keinen Benutzer (?user=name)</translation>
    </message>
    <message>
        <source>a name in it holds spaces or control characters</source>
        <translation>ein Name darin enthält Leerzeichen oder Steuerzeichen</translation>
    </message>
    <message>
        <source>its port is out of range</source>
        <translation>ihr Port liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>sslrootcert must name a file of root certificates</source>
        <translation>sslrootcert muss eine Datei mit Stammzertifikaten nennen</translation>
    </message>
</context>
<context>
    <name>ServerStatus</name>
    <message>
        <source>No results server is named: the administrator&apos;s file has no [results] database=.</source>
        <translation>Es ist kein Ergebnisserver angegeben: Die Datei des Administrators enthält keinen Eintrag [results] database=.</translation>
    </message>
    <message>
        <source>The results server %1 answers to the role %2; its schema is at step %3 of %4.</source>
        <translation>Der Ergebnisserver %1 antwortet der Rolle %2; sein Schema steht bei Schritt %3 von %4.</translation>
    </message>
    <message>
        <source>The role may add quizzes.</source>
        <translation>Die Rolle darf Quiz hinzufügen.</translation>
    </message>
    <message>
        <source>The role %1 may not add quizzes: run the server&apos;s schema script (trivolo --server-schema) with -v room_role=%1.</source>
        <translation>Die Rolle %1 darf keine Quiz hinzufügen: Führen Sie das Schema-Skript des Servers (trivolo --server-schema) mit -v room_role=%1 aus.</translation>
    </message>
    <message>
        <source>The role may read the results.</source>
        <translation>Die Rolle darf die Ergebnisse lesen.</translation>
    </message>
    <message>
        <source>The role may not read the results.</source>
        <translation>Die Rolle darf die Ergebnisse nicht lesen.</translation>
    </message>
    <message>
        <source>No quiz waits in the outbox %1.</source>
        <translation>Im Postausgang %1 wartet kein Quiz.</translation>
    </message>
    <message>
        <source>In the outbox %1: %2.</source>
        <translation>Im Postausgang %1: %2.</translation>
    </message>
    <message>
        <source>The last try stopped: %1</source>
        <translation>Der letzte Versuch brach ab: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>--language %1 is not used. %2</source>
        <extracomment>%1 is the language asked for; %2 says the administrator fixed it, naming the file</extracomment>
        <translation>--language %1 wird nicht verwendet. %2</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message numerus="yes">
        <source>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</source>
        <translation>
            <numerusform>Die Einstellung %1 in %2 enthält einen Pfad mit %n Zeichen, länger als die %3, die das Programm verwenden kann; daher wird stattdessen „%4“ verwendet. Die Datei behält den langen Pfad; wählen Sie unter Datei &gt; Einstellungen eine Datei mit einem kürzeren Pfad.</numerusform>
            <numerusform>Die Einstellung %1 in %2 enthält einen Pfad mit %n Zeichen, länger als die %3, die das Programm verwenden kann; daher wird stattdessen „%4“ verwendet. Die Datei behält den langen Pfad; wählen Sie unter Datei &gt; Einstellungen eine Datei mit einem kürzeren Pfad.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Unable to play the sound file &quot;%1&quot;.</source>
        <extracomment>%1 is the sound file&apos;s name</extracomment>
        <translation>Die Audiodatei „%1“ kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The Trivolo developers, December 2026</source>
        <extracomment>A fixed-size label (225 pixels) of the About box</extracomment>
        <translation>Die Trivolo-Entwickler, Dezember 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 on Debian.</source>
        <extracomment>A fixed-size label (305 pixels, wraps) of the About box</extracomment>
        <translation>Entwickelt mit C++20 und Qt 6 unter Debian.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Trivolo developers.</source>
        <extracomment>A fixed-size label (305 pixels) of the About box</extracomment>
        <translation>Copyright (C) 2026 Die Trivolo-Entwickler.</translation>
    </message>
    <message>
        <source>Trivolo on the web:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Trivolo im Web:</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Hey, nicht da hinpieksen!!</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <extracomment>A fixed-size label (151 pixels) of the About box</extracomment>
        <translation>Freie Systemressourcen:</translation>
    </message>
    <message>
        <source>Free %</source>
        <extracomment>A fixed-size label (50 pixels) of the About box, replaced by the percentage once shown</extracomment>
        <translation>% frei</translation>
    </message>
    <message>
        <source>Click to copy EMail Address to Windows&apos; Clipboard.</source>
        <translation>Klicken, um die E-Mail-Adresse in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>Click to copy WEB Page Address to Windows&apos; Clipboard.</source>
        <translation>Klicken, um die Adresse der Webseite in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the About box; keep it short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Trivolo v1.0 ...</source>
        <translation>Über Trivolo v1.0 ...</translation>
    </message>
    <message>
        <source>Send comments / email to:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Kommentare / E-Mails an:</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The free memory as a percentage</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator): %1</source>
        <translation>Einstellungen (vom Administrator verwaltet): %1</translation>
    </message>
    <message>
        <source>Bank and log folder: %1</source>
        <translation>Ordner für Kataloge und Protokoll: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator; %1): %2</source>
        <translation>Einstellungen (vom Administrator verwaltet; %1): %2</translation>
    </message>
    <message>
        <source>The last try to reach the results server failed</source>
        <translation>Der letzte Verbindungsversuch zum Ergebnisserver schlug fehl</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error&apos;s report with no more to say; it is followed by a full stop</extracomment>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Question :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) showing the question&apos;s number; keep it short</extracomment>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Score So Far :</source>
        <extracomment>Label of a fixed-size box of the main window (91 pixels wide) showing the score; keep it short</extracomment>
        <translation>Punktzahl:</translation>
    </message>
    <message>
        <source>Question : </source>
        <extracomment>Title of the frame around the question&apos;s text</extracomment>
        <translation>Frage: </translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <extracomment>Title of the frame around the answer choices</extracomment>
        <translation>Wählen Sie Ihre Antwort: </translation>
    </message>
    <message>
        <source>Go To Next Question</source>
        <extracomment>Caption of a fixed-size button of the main window (233 pixels wide); keep it short</extracomment>
        <translation>Zur nächsten Frage</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide) that ends the program; keep it short</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide); keep it short</extracomment>
        <translation>Quiz starten</translation>
    </message>
    <message>
        <source>Surname :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) beside the candidate&apos;s surname; keep it short</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>First Name :</source>
        <extracomment>Label of a fixed-size box of the main window (79 pixels wide) beside the candidate&apos;s first name; keep it short</extracomment>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>Er&amp;gebnisse</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Liesmich-Datei anzeigen</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Shareware-Katalog anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>Ü&amp;ber Trivolo</translation>
    </message>
    <message>
        <source>Review &amp;Last Quiz</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Letztes Quiz ansehen</translation>
    </message>
    <message>
        <source>&amp;Edit Question Bank…</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Fragenkatalog bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Seconds Left</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>Verbleibende &amp;Sekunden</translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start.</source>
        <extracomment>%1 is the caption of the Start Quiz button</extracomment>
        <translation>Bitte klicken Sie auf „%1“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Welcome to Trivolo v1.0 !</source>
        <translation>Willkommen bei Trivolo v1.0!</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the sound file&apos;s path, %2 why it cannot be played, a whole sentence</extracomment>
        <translation>Die Audiodatei „%1“ kann nicht abgespielt werden. %2</translation>
    </message>
</context>
<context>
    <name>TSettings_Form</name>
    <message>
        <source>Trivolo Settings :</source>
        <translation>Trivolo-Einstellungen</translation>
    </message>
    <message>
        <source> Quiz Question and Answer File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Fragenkatalog:  </translation>
    </message>
    <message>
        <source>Select Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select the Quiz Question and Answer File.</source>
        <translation>Die Datei des Fragenkatalogs auswählen.</translation>
    </message>
    <message>
        <source>Edit Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Question and Answer File.</source>
        <translation>Die Datei des Fragenkatalogs anzeigen / bearbeiten.</translation>
    </message>
    <message>
        <source>Quiz Question and Answer File.</source>
        <translation>Die Datei des Fragenkatalogs.</translation>
    </message>
    <message>
        <source> Quiz Results Log File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Ergebnisprotokoll:  </translation>
    </message>
    <message>
        <source>Select Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select the Quiz Results Log File.</source>
        <translation>Die Datei des Ergebnisprotokolls auswählen.</translation>
    </message>
    <message>
        <source>View Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Results Log File.</source>
        <translation>Das Ergebnisprotokoll anzeigen / bearbeiten.</translation>
    </message>
    <message>
        <source>Reset Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Reset / Erase the Quiz Results Log File.</source>
        <translation>Das Ergebnisprotokoll zurücksetzen / leeren.</translation>
    </message>
    <message>
        <source>Quiz Results Log File.</source>
        <translation>Die Datei des Ergebnisprotokolls.</translation>
    </message>
    <message>
        <source>Default Time in Seconds for Question Answering.</source>
        <translation>Standardzeit in Sekunden für die Beantwortung einer Frage.</translation>
    </message>
    <message>
        <source>Default Answer Time Limit :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Standard-Zeitlimit je Frage:</translation>
    </message>
    <message>
        <source>(0 = No Time Limit)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(0 = kein Zeitlimit)</translation>
    </message>
    <message>
        <source>Default Question Weighting / Score.</source>
        <translation>Standardgewichtung / Punktzahl einer Frage.</translation>
    </message>
    <message>
        <source>Default Question Weighting :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Standardgewichtung je Frage:</translation>
    </message>
    <message>
        <source>Number of Questions to Ask.</source>
        <translation>Anzahl der Fragen, die gestellt werden.</translation>
    </message>
    <message>
        <source>Number of Questions to Ask :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Anzahl zu stellender Fragen:</translation>
    </message>
    <message>
        <source>Play Sounds during Quiz</source>
        <extracomment>A fixed-size check box (401 pixels) of the settings dialog</extracomment>
        <translation>Signaltöne während des Quiz abspielen</translation>
    </message>
    <message>
        <source>Delay (in Milliseconds) between displaying each letter of a Question.</source>
        <translation>Verzögerung (in Millisekunden) zwischen der Anzeige der einzelnen Buchstaben einer Frage.</translation>
    </message>
    <message>
        <source>Delay Between Question Letters Display :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Verzögerung je Buchstabe der Frage:</translation>
    </message>
    <message>
        <source>(in Milliseconds)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(in Millisekunden)</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the settings dialog; keep it short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bank and log folder:</source>
        <extracomment>The first line of a fixed-size label (172 pixels) of the settings dialog</extracomment>
        <translation>Katalog- und Protokollordner:</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>The first line of a fixed-size label (175 pixels) of the settings dialog</extracomment>
        <translation>Einstellungsdatei:</translation>
    </message>
    <message numerus="yes">
        <source>The path of the chosen file is longer than %n character(s). Please choose a file with a shorter path.</source>
        <translation>
            <numerusform>Der Pfad der gewählten Datei ist länger als %n Zeichen. Bitte wählen Sie eine Datei mit einem kürzeren Pfad.</numerusform>
            <numerusform>Der Pfad der gewählten Datei ist länger als %n Zeichen. Bitte wählen Sie eine Datei mit einem kürzeren Pfad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the results log %1? Its %n result(s) will be lost.</source>
        <translation>
            <numerusform>Das Ergebnisprotokoll %1 leeren? %n Ergebnis geht dabei verloren.</numerusform>
            <numerusform>Das Ergebnisprotokoll %1 leeren? %n Ergebnisse gehen dabei verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results log %1 was emptied.</source>
        <translation>Das Ergebnisprotokoll %1 wurde geleert.</translation>
    </message>
    <message>
        <source>The results log %1 is empty.</source>
        <translation>Das Ergebnisprotokoll %1 ist leer.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Fragenkataloge (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
</context>
<context>
    <name>TextFileViewing</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of program names: %1 is all names but the last, separated by commas, %2 the last</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source> Please open %1 with a text editor of your choice.</source>
        <extracomment>Follows another sentence, hence the leading space; %1 is a file&apos;s full path</extracomment>
        <translation> Bitte öffnen Sie %1 mit einem Texteditor Ihrer Wahl.</translation>
    </message>
    <message>
        <source>No program to show text files was found: neither the desktop&apos;s opener %1 nor one of the text editors %2 is on the program search path (PATH).</source>
        <extracomment>%1 is the name of the desktop&apos;s opener program (as xdg-open), %2 a list of text editors&apos; names</extracomment>
        <translation>Es wurde kein Programm zum Anzeigen von Textdateien gefunden: Weder das Öffnungsprogramm des Desktops %1 noch einer der Texteditoren %2 ist im Programmsuchpfad (PATH).</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener %1 could not open %2 (%3), and none of the text editors %4 is on the program search path (PATH).</source>
        <extracomment>%1 is the desktop&apos;s opener program (as xdg-open), %2 a file&apos;s full path, %3 how the opener ended (as &quot;exit status 4&quot;), %4 a list of text editors&apos; names</extracomment>
        <translation>Das Öffnungsprogramm des Desktops %1 konnte %2 nicht öffnen (%3), und keiner der Texteditoren %4 ist im Programmsuchpfad (PATH).</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <extracomment>How the desktop&apos;s opener ended: %1 is its exit status, a number</extracomment>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>it stopped before it had finished</source>
        <extracomment>How the desktop&apos;s opener ended</extracomment>
        <translation>es wurde vorzeitig beendet</translation>
    </message>
    <message>
        <source>No Log File to View.</source>
        <extracomment>Told when the settings name no results log to show</extracomment>
        <translation>Keine Protokolldatei zum Anzeigen.</translation>
    </message>
    <message>
        <source>Vornix&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <extracomment>%1 is the program&apos;s product name</extracomment>
        <translation>Der Shareware-Katalog von Vornix befindet sich nicht im selben Verzeichnis wie %1. Die benötigte Datei „catalog.txt“ war in der ZIP-Datei der Distribution enthalten. Bitte entpacken Sie diese Datei und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TrivoloBankFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
    <message>
        <source>an empty answer, which a Trivolo answer line cannot hold</source>
        <translation>eine leere Antwort, die eine Trivolo-Antwortzeile nicht enthalten kann</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; holds &quot;::&quot;, which a Trivolo answer line cannot hold</source>
        <translation>die Antwort „%1“ enthält „::“, was eine Trivolo-Antwortzeile nicht enthalten kann</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; begins or ends with &quot;:&quot;, which a Trivolo answer line cannot hold</source>
        <translation>die Antwort „%1“ beginnt oder endet mit „:“, was eine Trivolo-Antwortzeile nicht enthalten kann</translation>
    </message>
    <message numerus="yes">
        <source>the question line is %n characters long; the quiz shows its first %1</source>
        <translation>
            <numerusform>die Fragezeile ist %n Zeichen lang; das Quiz zeigt die ersten %1</numerusform>
            <numerusform>die Fragezeile ist %n Zeichen lang; das Quiz zeigt die ersten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line would be %1 characters long; the quiz reads only its first %2, which leave %n answer(s)</source>
        <translation>
            <numerusform>die Antwortzeile wäre %1 Zeichen lang; das Quiz liest nur die ersten %2, womit %n Antwort bleibt</numerusform>
            <numerusform>die Antwortzeile wäre %1 Zeichen lang; das Quiz liest nur die ersten %2, womit %n Antworten bleiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line is %1 characters long; the quiz reads only its first %2 and loses the answer(s) %3</source>
        <translation>
            <numerusform>die Antwortzeile ist %1 Zeichen lang; das Quiz liest nur die ersten %2 und verliert die Antwort %3</numerusform>
            <numerusform>die Antwortzeile ist %1 Zeichen lang; das Quiz liest nur die ersten %2 und verliert die Antworten %3</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be named on an &quot;I::&quot; line; the question is written without it</source>
        <translation>das Bild „%1“ kann nicht in einer „I::“-Zeile angegeben werden; die Frage wird ohne das Bild geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>the picture line would be %n characters long, more than the %1 the quiz reads; the question is written without its picture</source>
        <translation>
            <numerusform>die Bildzeile wäre %n Zeichen lang, mehr als die %1, die das Quiz liest; die Frage wird ohne ihr Bild geschrieben</numerusform>
            <numerusform>die Bildzeile wäre %n Zeichen lang, mehr als die %1, die das Quiz liest; die Frage wird ohne ihr Bild geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is neither a regular file, a FIFO nor a character device</source>
        <translation>%1 ist weder eine reguläre Datei noch ein FIFO oder ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>%1 is a FIFO that no program reads from</source>
        <translation>%1 ist ein FIFO, aus dem kein Programm liest</translation>
    </message>
    <message>
        <source>%1: no program reads what is written</source>
        <translation>%1: Kein Programm liest, was geschrieben wird</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows the program in LANGUAGE (de, es, fr, it, pt_BR, or en for English) instead of the desktop&apos;s language.</source>
        <translation>Zeigt das Programm in der Sprache LANGUAGE (de, es, fr, it, pt_BR oder en für Englisch) statt in der Sprache des Desktops an.</translation>
    </message>
    <message>
        <source>trivolo --check FILE: checks the question bank FILE and reports its problems.</source>
        <translation>trivolo --check FILE: prüft den Fragenkatalog FILE und meldet seine Probleme.</translation>
    </message>
    <message>
        <source>trivolo --convert IN OUT [--to FORMAT]: converts the question bank IN to OUT.</source>
        <translation>trivolo --convert IN OUT [--to FORMAT]: wandelt den Fragenkatalog IN in OUT um.</translation>
    </message>
    <message>
        <source>The format --convert writes: gift, aiken or trivolo.</source>
        <translation>Das Format, das --convert schreibt: gift, aiken oder trivolo.</translation>
    </message>
    <message>
        <source>trivolo --edit [FILE]: opens the question bank editor on FILE, or on the bank in the settings.</source>
        <translation>trivolo --edit [FILE]: öffnet den Katalog-Editor mit FILE oder mit dem Fragenkatalog aus den Einstellungen.</translation>
    </message>
    <message>
        <source>A question bank to open in the editor.</source>
        <translation>Ein Fragenkatalog, der im Editor geöffnet wird.</translation>
    </message>
    <message>
        <source>Starts the main window full screen.</source>
        <translation>Startet das Hauptfenster im Vollbild.</translation>
    </message>
    <message>
        <source>Prints the results server&apos;s schema, roles&apos; rights included, as a script for psql, and exits.</source>
        <translation>Gibt das Schema des Ergebnisservers samt den Rechten der Rollen als Skript für psql aus und beendet das Programm.</translation>
    </message>
    <message>
        <source>Says whether this machine&apos;s quizzes reach the results server, and why not, and exits.</source>
        <translation>Meldet, ob die Quiz dieses Rechners den Ergebnisserver erreichen, und falls nicht, warum, und beendet das Programm.</translation>
    </message>
</context>
</TS>
