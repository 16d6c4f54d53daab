<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccessibleGauge</name>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Tempo rimanente</translation>
    </message>
</context>
<context>
    <name>AdminConfig</name>
    <message>
        <source>Turned off by the administrator (%1).</source>
        <translation>Disattivato dall&apos;amministratore (%1).</translation>
    </message>
    <message>
        <source>Set by the administrator (%1); it cannot be changed here.</source>
        <translation>Impostato dall&apos;amministratore (%1); qui non si può modificare.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>supera %1 MB</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>&quot;[$i]&quot; fixes the whole file only before its first group</source>
        <translation>«[$i]» blocca l&apos;intero file solo se precede il primo gruppo</translation>
    </message>
    <message>
        <source>not a group&apos;s name in brackets, &quot;[name]&quot; or &quot;[name][$i]&quot;</source>
        <translation>non è il nome di un gruppo tra parentesi quadre, «[nome]» o «[nome][$i]»</translation>
    </message>
    <message>
        <source>neither a group, a &quot;key=value&quot; entry nor a comment</source>
        <translation>non è né un gruppo, né una voce «chiave=valore», né un commento</translation>
    </message>
    <message>
        <source>not a key, &quot;key&quot; or &quot;key[$i]&quot;, before its &quot;=&quot;</source>
        <translation>prima del suo «=» non c&apos;è una chiave, «chiave» o «chiave[$i]»</translation>
    </message>
    <message>
        <source>a comment after a value (a comment takes a line of its own)</source>
        <translation>un commento dopo un valore (un commento va su una riga a sé)</translation>
    </message>
    <message>
        <source>a key before the first group, which belongs to no group</source>
        <translation>una chiave prima del primo gruppo, che non appartiene ad alcun gruppo</translation>
    </message>
    <message>
        <source>a key under a line that is not understood</source>
        <translation>una chiave sotto una riga non riconosciuta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the restrictions this program knows</source>
        <translation>«%1» non è una delle restrizioni note a questo programma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a switch (true or false)</source>
        <translation>«%1» non è un valore booleano (true o false)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. Every restriction is on.</source>
        <translation>Impossibile leggere %1: %2. Tutte le restrizioni sono attive.</translation>
    </message>
    <message>
        <source>%1, line %2, not understood: %3. Every restriction is on.</source>
        <extracomment>%1 is the administrator&apos;s file, %2 a line number, %3 what is wrong with the line</extracomment>
        <translation>%1, riga %2 non riconosciuta: %3. Tutte le restrizioni sono attive.</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 cannot be read (%2).</source>
        <translation>Disattivato: impossibile leggere il file dell&apos;amministratore %1 (%2).</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 is not understood at line %2.</source>
        <translation>Disattivato: la riga %2 del file dell&apos;amministratore %1 non è riconosciuta.</translation>
    </message>
</context>
<context>
    <name>AikenFormat</name>
    <message>
        <source>a choice line before any question line</source>
        <translation>una riga di opzione prima di qualsiasi riga di domanda</translation>
    </message>
    <message>
        <source>choice labels must run A, B, C...: line %1 has %2 where %3 belongs</source>
        <translation>le etichette delle opzioni devono seguire A, B, C...: la riga %1 ha %2 dove va %3</translation>
    </message>
    <message>
        <source>an ANSWER: line before any question line</source>
        <translation>una riga ANSWER: prima di qualsiasi riga di domanda</translation>
    </message>
    <message>
        <source>a question needs at least two choices</source>
        <translation>una domanda richiede almeno due opzioni</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n risposta, più di quante il quiz ne offra (%1)</numerusform>
            <numerusform>%n risposte, più di quante il quiz ne offra (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; on line %2 names no choice</source>
        <translation>«%1» alla riga %2 non indica alcuna opzione</translation>
    </message>
    <message>
        <source>question not complete: line %1 starts another before its ANSWER: line</source>
        <translation>domanda incompleta: la riga %1 ne inizia un&apos;altra prima della sua riga ANSWER:</translation>
    </message>
    <message>
        <source>question not complete: the file ends before its ANSWER: line</source>
        <translation>domanda incompleta: il file termina prima della sua riga ANSWER:</translation>
    </message>
    <message>
        <source>Aiken needs at least two answers</source>
        <translation>Aiken richiede almeno due risposte</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than Aiken&apos;s 26 labels</source>
        <translation>
            <numerusform>%n risposta, più delle 26 etichette di Aiken</numerusform>
            <numerusform>%n risposte, più delle 26 etichette di Aiken</numerusform>
        </translation>
    </message>
    <message>
        <source>a question text of fewer than two characters, which Aiken skips</source>
        <translation>un testo della domanda di meno di due caratteri, che Aiken salta</translation>
    </message>
    <message>
        <source>a question text that reads as a choice or ANSWER: line in Aiken</source>
        <translation>un testo della domanda che in Aiken si legge come una riga di opzione o ANSWER:</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their time limit or weighting: Aiken has no place for them</source>
        <translation>
            <numerusform>%n domanda perde il tempo limite o il peso: Aiken non li prevede</numerusform>
            <numerusform>%n domande perdono il tempo limite o il peso: Aiken non li prevede</numerusform>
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
        <translation>Premere %1 o %2 per scegliere questa risposta</translation>
    </message>
</context>
<context>
    <name>BankAutosave</name>
    <message>
        <source>The autosave folder %1 is missing, or is not a folder of the user&apos;s own that only the user can write</source>
        <translation>La cartella dei salvataggi automatici %1 non esiste, oppure non è una cartella propria dell&apos;utente in cui solo l&apos;utente può scrivere</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem in a compiler-style line &quot;FILE:LINE: error: ...&quot;.</extracomment>
        <translation>errore</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>question skipped: %1</source>
        <translation>domanda saltata: %1</translation>
    </message>
    <message>
        <source>the time limit %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>del tempo limite %1 restano solo gli 8 bit meno significativi: la domanda riceve %2</translation>
    </message>
    <message>
        <source>the weighting %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>del peso %1 restano solo gli 8 bit meno significativi: la domanda riceve %2</translation>
    </message>
    <message numerus="yes">
        <source>the line is %n characters long; only its first %1 are read</source>
        <translation>
            <numerusform>la riga è lunga %n carattere; se ne leggono solo i primi %1</numerusform>
            <numerusform>la riga è lunga %n caratteri; se ne leggono solo i primi %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answer(s); with fewer than two there is nothing to choose</source>
        <translation>
            <numerusform>la riga delle risposte ha %n risposta; con meno di due non c&apos;è nulla da scegliere</numerusform>
            <numerusform>la riga delle risposte ha %n risposte; con meno di due non c&apos;è nulla da scegliere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answers; only the first %1 are offered</source>
        <translation>
            <numerusform>la riga delle risposte ha %n risposta; si offrono solo le prime %1</numerusform>
            <numerusform>la riga delle risposte ha %n risposte; si offrono solo le prime %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not at the start of the line; the line is ignored</source>
        <translation>«%1» non è all&apos;inizio della riga; la riga viene ignorata</translation>
    </message>
    <message numerus="yes">
        <source>a NUL byte ends the bank here: the last %1 byte(s) of the file, from the NUL byte on, are not read</source>
        <translation>
            <numerusform>un byte NUL termina qui la banca: l&apos;ultimo %1 byte del file, dal byte NUL in poi, non viene letto</numerusform>
            <numerusform>un byte NUL termina qui la banca: gli ultimi %1 byte del file, dal byte NUL in poi, non vengono letti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: Aiken has no place for it</source>
        <translation>
            <numerusform>%n domanda perde il feedback: Aiken non lo prevede</numerusform>
            <numerusform>%n domande perdono il feedback: Aiken non lo prevede</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: a Trivolo bank has no place for it</source>
        <translation>
            <numerusform>%n domanda perde il feedback: una banca Trivolo non lo prevede</numerusform>
            <numerusform>%n domande perdono il feedback: una banca Trivolo non lo prevede</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their picture: Aiken has no place for it</source>
        <translation>
            <numerusform>%n domanda perde l&apos;immagine: Aiken non la prevede</numerusform>
            <numerusform>%n domande perdono le immagini: Aiken non le prevede</numerusform>
        </translation>
    </message>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Errore: non è stata trovata alcuna domanda!</translation>
    </message>
    <message>
        <source>%1: error: Cannot open file %1</source>
        <translation>%1: errore: impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: errore: %2</translation>
    </message>
    <message>
        <source>%1: error: Cannot read file %1</source>
        <translation>%1: errore: impossibile leggere il file %1</translation>
    </message>
    <message>
        <source>Start Quiz can use it</source>
        <translation>«Avvia quiz» può usarla</translation>
    </message>
    <message>
        <source>Start Quiz asks the questions without the pictures that cannot be shown</source>
        <translation>«Avvia quiz» pone le domande senza le immagini che non si possono mostrare</translation>
    </message>
    <message>
        <source>Start Quiz would refuse it</source>
        <translation>«Avvia quiz» la rifiuterebbe</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n domanda</numerusform>
            <numerusform>%n domande</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message>
        <source>the pictures are named from the folder of %1; copy them beside %2</source>
        <translation>le immagini sono indicate rispetto alla cartella di %1; copiarle accanto a %2</translation>
    </message>
    <message>
        <source>%1: no question could be converted; %2 not written</source>
        <translation>%1: non è stato possibile convertire alcuna domanda; %2 non è stato scritto</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>l&apos;output standard</translation>
    </message>
    <message>
        <source>%1: error: cannot write the file: %2</source>
        <translation>%1: errore: impossibile scrivere il file: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the file holds %n bytes; Start Quiz reads a bank of at most %2</source>
        <translation>
            <numerusform>%1: avviso: il file contiene %n byte; «Avvia quiz» legge una banca di al massimo %2</numerusform>
            <numerusform>%1: avviso: il file contiene %n byte; «Avvia quiz» legge una banca di al massimo %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>The questions of a bank that were skipped, in the summaries (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%n saltata</numerusform>
            <numerusform>%n saltate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n bytes; Start Quiz refuses it with &quot;Text greater than 32K&quot;</source>
        <translation>
            <numerusform>il file contiene più di %n byte; «Avvia quiz» lo rifiuta con «Testo più lungo di 32K»</numerusform>
            <numerusform>il file contiene più di %n byte; «Avvia quiz» lo rifiuta con «Testo più lungo di 32K»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 bank, %3, %4, %5, %6: %7</source>
        <extracomment>The checker&apos;s summary: file, format, the counts of questions, skipped questions, errors and warnings, then the verdict.</extracomment>
        <translation>%1: banca %2, %3, %4, %5, %6: %7</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) converted from %2 to %3, %4</source>
        <extracomment>%4 is the count of skipped questions (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%1: %n domanda convertita da %2 a %3, %4</numerusform>
            <numerusform>%1: %n domande convertite da %2 a %3, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankCommands</name>
    <message>
        <source>usage: trivolo --convert IN OUT [--to gift|aiken|trivolo]
       trivolo --check FILE</source>
        <extracomment>The bank tools&apos; usage: the program&apos;s name, the option names and the format names stay as they are; IN, OUT and FILE may be translated.</extracomment>
        <translation>uso: trivolo --convert IN OUT [--to gift|aiken|trivolo]
     trivolo --check FILE</translation>
    </message>
    <message>
        <source>--check and --convert cannot be used together</source>
        <translation>--check e --convert non si possono usare insieme</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; for --to</source>
        <translation>formato «%1» sconosciuto per --to</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>--check takes one file</source>
        <translation>--check richiede un file</translation>
    </message>
    <message>
        <source>--convert takes an input and an output file</source>
        <translation>--convert richiede un file di ingresso e uno di uscita</translation>
    </message>
</context>
<context>
    <name>BankDocument</name>
    <message>
        <source>Edit Question</source>
        <translation>modifica della domanda</translation>
    </message>
    <message>
        <source>Edit Answers</source>
        <translation>modifica delle risposte</translation>
    </message>
    <message>
        <source>Edit Answer %1</source>
        <translation>modifica della risposta %1</translation>
    </message>
    <message>
        <source>Set Right Answer</source>
        <translation>scelta della risposta giusta</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>impostazione del tempo limite</translation>
    </message>
    <message>
        <source>Set Weighting</source>
        <translation>impostazione del peso</translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation>modifica del feedback</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>aggiunta della domanda</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>duplicazione della domanda</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>eliminazione della domanda</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>spostamento in alto</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>spostamento in basso</translation>
    </message>
    <message>
        <source>Move Question</source>
        <translation>spostamento della domanda</translation>
    </message>
    <message>
        <source>The bank has no file name yet</source>
        <translation>La banca non ha ancora un nome di file</translation>
    </message>
    <message>
        <source>An edited line holds a character that the Windows-1252 code page lacks</source>
        <translation>Una riga modificata contiene un carattere assente dalla codifica Windows-1252</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossibile leggere il file %1</translation>
    </message>
    <message>
        <source>%1 is too large for a question bank</source>
        <translation>%1 è troppo grande per una banca delle domande</translation>
    </message>
    <message numerus="yes">
        <source>%n comment line(s) of the file are not written again</source>
        <translation>
            <numerusform>%n riga di commento del file non viene riscritta</numerusform>
            <numerusform>%n righe di commento del file non vengono riscritte</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Feedback of Answer %1</source>
        <translation>modifica del feedback della risposta %1</translation>
    </message>
    <message>
        <source>Set Picture</source>
        <translation>impostazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Edit Alternative Text</source>
        <translation>modifica del testo alternativo</translation>
    </message>
</context>
<context>
    <name>BankEditing</name>
    <message>
        <source>The question bank editor cannot be opened. %1</source>
        <translation>Impossibile aprire l&apos;editor della banca delle domande. %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened in the question bank editor. %2</source>
        <extracomment>%1 is the question bank, %2 why it is not opened (the administrator&apos;s file)</extracomment>
        <translation>Impossibile aprire %1 nell&apos;editor della banca delle domande. %2</translation>
    </message>
</context>
<context>
    <name>BankEditorWindow</name>
    <message>
        <source>Question Bank Editor</source>
        <translation>Editor della banca delle domande</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>A&amp;nnulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Domanda:</translation>
    </message>
    <message>
        <source>Question line length</source>
        <translation>Lunghezza della riga della domanda</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Risposta %1</translation>
    </message>
    <message>
        <source>Answer &amp;1 (right):</source>
        <translation>Risposta &amp;1 (giusta):</translation>
    </message>
    <message>
        <source>Answer &amp;%1:</source>
        <translation>Risposta &amp;%1:</translation>
    </message>
    <message>
        <source>Answer line length</source>
        <translation>Lunghezza della riga delle risposte</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Risposta giusta</translation>
    </message>
    <message>
        <source>Ri&amp;ght answer:</source>
        <translation>Risposta &amp;giusta:</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tempo limite</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Tempo limite:</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>&amp;Weighting:</source>
        <translation>&amp;Peso:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>&amp;Feedback:</source>
        <translation>&amp;Feedback:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>Proble&amp;mi:</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Aggiungi domanda</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>&amp;Aggiungi domanda</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>Duplica domanda</translation>
    </message>
    <message>
        <source>D&amp;uplicate Question</source>
        <translation>D&amp;uplica domanda</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Elimina domanda</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Elimina domanda</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta in a&amp;lto</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Sposta in &amp;basso</translation>
    </message>
    <message>
        <source>Try Question</source>
        <translation>Prova domanda</translation>
    </message>
    <message>
        <source>&amp;Try Question</source>
        <translation>Pro&amp;va domanda</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Tr&amp;ova</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Testo da trovare</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Trova (Ctrl+F)</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened: %2</source>
        <translation>Impossibile aprire la banca delle domande %1: %2</translation>
    </message>
    <message>
        <source>Changes to %1 from %2 were not saved. Restore them?</source>
        <translation>Le modifiche a %1 (%2) non sono state salvate. Ripristinarle?</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1 s)</source>
        <translation>Della banca (%1 s)</translation>
    </message>
    <message>
        <source>Default (%1 s)</source>
        <translation>Predefinito (%1 s)</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1)</source>
        <translation>Della banca (%1)</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Predefinito (%1)</translation>
    </message>
    <message>
        <source>New bank</source>
        <translation>Nuova banca</translation>
    </message>
    <message>
        <source>%1[*] - Question Bank Editor</source>
        <translation>%1[*] - Editor della banca delle domande</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Riga %1: %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No problems: Start Quiz can use the bank.</source>
        <translation>Nessun problema: «Avvia quiz» può usare la banca.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>An edited line holds a character that the bank&apos;s code page (Windows-1252) lacks. Save the bank as UTF-8?</source>
        <translation>Una riga modificata contiene un carattere assente dalla codifica della banca (Windows-1252). Salvare la banca in UTF-8?</translation>
    </message>
    <message>
        <source>The question bank %1 was not saved: %2</source>
        <translation>La banca delle domande %1 non è stata salvata: %2</translation>
    </message>
    <message>
        <source>Save Question Bank As</source>
        <translation>Salva la banca delle domande con nome</translation>
    </message>
    <message numerus="yes">
        <source>A %1 bank cannot hold all of this bank (%n problem(s)):
%2
Save it anyway?</source>
        <translation>
            <numerusform>Una banca %1 non può contenere tutto di questa banca (%n problema):
%2
Salvarla comunque?</numerusform>
            <numerusform>Una banca %1 non può contenere tutto di questa banca (%n problemi):
%2
Salvarla comunque?</numerusform>
        </translation>
    </message>
    <message>
        <source>The question bank %1 has unsaved changes. Save them?</source>
        <translation>La banca delle domande %1 ha modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(nuova)</translation>
    </message>
    <message>
        <source>New question?</source>
        <translation>Nuova domanda?</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Risposta sbagliata</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>«%1» non è stato trovato.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Banche delle domande (%1)</translation>
    </message>
    <message>
        <source>Trivolo banks (%1)</source>
        <translation>Banche Trivolo (%1)</translation>
    </message>
    <message>
        <source>GIFT banks (%1)</source>
        <translation>Banche GIFT (%1)</translation>
    </message>
    <message>
        <source>Aiken banks (%1)</source>
        <translation>Banche Aiken (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tutti i file (%1)</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: error: ...&quot;</extracomment>
        <translation>errore</translation>
    </message>
    <message>
        <source>question skipped</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: question skipped: ...&quot;</extracomment>
        <translation>domanda saltata</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: warning: ...&quot;</extracomment>
        <translation>avviso</translation>
    </message>
    <message numerus="yes">
        <source>Question line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Riga della domanda: %1 su %n carattere</numerusform>
            <numerusform>Riga della domanda: %1 su %n caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Riga delle risposte: %1 su %n carattere</numerusform>
            <numerusform>Riga delle risposte: %1 su %n caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving writes %1 again as a %2 bank, which leaves out %n thing(s) of it:
%3
Save it anyway?</source>
        <translation>
            <numerusform>Il salvataggio riscrive %1 come banca %2, che ne tralascia %n elemento:
%3
Salvarla comunque?</numerusform>
            <numerusform>Il salvataggio riscrive %1 come banca %2, che ne tralascia %n elementi:
%3
Salvarla comunque?</numerusform>
        </translation>
    </message>
    <message>
        <source>Feedback on answer %1</source>
        <translation>Feedback sulla risposta %1</translation>
    </message>
    <message>
        <source>Feedback on the question as a whole</source>
        <translation>Feedback sulla domanda nel suo insieme</translation>
    </message>
    <message>
        <source>a new bank</source>
        <translation>una nuova banca</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>A picture file in the bank&apos;s folder, named from that folder</source>
        <translation>Un file d&apos;immagine nella cartella della banca, indicato rispetto a quella cartella</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>Cerca un file d&apos;immagine</translation>
    </message>
    <message>
        <source>Pi&amp;cture:</source>
        <translation>&amp;Immagine:</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Testo alternativo</translation>
    </message>
    <message>
        <source>What a screen reader says for the picture</source>
        <translation>Ciò che un lettore di schermo legge al posto dell&apos;immagine</translation>
    </message>
    <message>
        <source>Alternati&amp;ve text:</source>
        <translation>Testo alternati&amp;vo:</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Anteprima dell&apos;immagine</translation>
    </message>
    <message>
        <source>Not shown: %1</source>
        <translation>Non mostrata: %1</translation>
    </message>
    <message>
        <source>Save the bank first: a picture is named from the bank&apos;s folder.</source>
        <translation>Salvare prima la banca: un&apos;immagine è indicata rispetto alla cartella della banca.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>%1. A question&apos;s picture is a PNG, JPEG, GIF or WebP file in the bank&apos;s folder %2 or a folder inside it.</source>
        <translation>%1. L&apos;immagine di una domanda è un file PNG, JPEG, GIF o WebP nella cartella della banca %2 o in una sua sottocartella.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>The unsaved changes from %1 are kept: opening the bank again offers them.</source>
        <translation>Le modifiche non salvate (%1) vengono conservate: saranno riproposte alla prossima apertura della banca.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>&amp;Conserva per dopo</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 is no longer on disk (moved or deleted). Save writes it again.</source>
        <translation>%1 non è più sul disco (spostato o eliminato). «Salva» lo scrive di nuovo.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been loaded again.</source>
        <translation>%1 è stato modificato sul disco ed è stato ricaricato.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program. Your changes are kept; saving asks whether to load the file again, overwrite it or save your changes under another name.</source>
        <translation>%1 è stato modificato sul disco da un altro programma. Le modifiche fatte qui vengono conservate; al salvataggio verrà chiesto se ricaricare il file, sovrascriverlo o salvare le modifiche con un altro nome.</translation>
    </message>
    <message>
        <source>The question bank %1 was changed on disk after the editor read it, by another program or another editor. Reload it (your changes are lost), overwrite it (the changes on disk are lost), or save your changes under another name?</source>
        <translation>La banca delle domande %1 è stata modificata sul disco dopo che l&apos;editor l&apos;ha letta, da un altro programma o da un altro editor. Ricaricarla (le modifiche fatte qui vanno perse), sovrascriverla (vanno perse le modifiche sul disco) o salvare le modifiche con un altro nome?</translation>
    </message>
    <message>
        <source>The changes were not autosaved: %1</source>
        <translation>Le modifiche non sono state salvate automaticamente: %1</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the bank were skipped:</source>
        <translation>
            <numerusform>%n domanda della banca è stata saltata:</numerusform>
            <numerusform>%n domande della banca sono state saltate:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s) on the bank:</source>
        <translation>
            <numerusform>%n avviso sulla banca:</numerusform>
            <numerusform>%n avvisi sulla banca:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankLoad</name>
    <message>
        <source>question %1: %2; it is asked without its picture</source>
        <translation>domanda %1: %2; viene posta senza la sua immagine</translation>
    </message>
</context>
<context>
    <name>BankQuestionTableModel</name>
    <message>
        <source>&quot;%1&quot;?</source>
        <extracomment>A time limit in the editor&apos;s table that is not a number: the text as the bank has it.</extracomment>
        <translation>«%1»?</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No time limit, in the editor&apos;s table.</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s (bank)</source>
        <translation>%1 s (banca)</translation>
    </message>
    <message>
        <source>none (default)</source>
        <translation>nessuno (predefinito)</translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation>%1 s (predefinito)</translation>
    </message>
    <message>
        <source>%1 (bank)</source>
        <translation>%1 (banca)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predefinito)</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the questions&apos; numbers in the editor&apos;s table.</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Risposta giusta</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tempo limite</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
</context>
<context>
    <name>BankText</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossibile leggere il file %1</translation>
    </message>
    <message>
        <source>Text greater than 32K</source>
        <translation>Testo più lungo di 32K</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop quiz program: questions drawn at random from a plain-text question bank, scored, and logged.</source>
        <translation>Un programma di quiz per il desktop: domande estratte a caso da una banca delle domande in testo semplice, con punteggio e registrazione dei risultati.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usare «%1 --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un valore intero valido</translation>
    </message>
</context>
<context>
    <name>CountdownFigures</name>
    <message>
        <source>Seconds left</source>
        <extracomment>Screen reader&apos;s name of the figures beside the countdown bar</extracomment>
        <translation>Secondi rimanenti</translation>
    </message>
</context>
<context>
    <name>CountdownMilestones</name>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken by the screen reader when a question&apos;s time has run out</extracomment>
        <translation>Tempo scaduto</translation>
    </message>
    <message numerus="yes">
        <source>Half time: %n second(s) left</source>
        <extracomment>Spoken by the screen reader when half of a question&apos;s time is gone</extracomment>
        <translation>
            <numerusform>Metà tempo: resta %n secondo</numerusform>
            <numerusform>Metà tempo: restano %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <extracomment>Spoken by the screen reader as a question&apos;s time runs out</extracomment>
        <translation>
            <numerusform>Resta %n secondo</numerusform>
            <numerusform>Restano %n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CuePlayerLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the sound module&apos;s file path</extracomment>
        <translation>%1 appartiene a un&apos;altra versione del programma</translation>
    </message>
    <message>
        <source>The sound module %1 is missing; install the program again to play sounds.</source>
        <extracomment>%1 is the sound module&apos;s file name</extracomment>
        <translation>Il modulo audio %1 manca; per riprodurre i suoni occorre reinstallare il programma.</translation>
    </message>
    <message>
        <source>The sound module could not be opened (%1); install the program again to play sounds.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>Impossibile aprire il modulo audio (%1); per riprodurre i suoni occorre reinstallare il programma.</translation>
    </message>
    <message>
        <source>The sound player could not be started.</source>
        <translation>Impossibile avviare il riproduttore audio.</translation>
    </message>
</context>
<context>
    <name>CueStream</name>
    <message>
        <source>It is not a wave file.</source>
        <translation>Non è un file WAVE.</translation>
    </message>
    <message>
        <source>It has no sound channels.</source>
        <translation>Non ha canali audio.</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Comma-separated files (%1)</source>
        <translation>File separati da virgole (%1)</translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation>File PDF (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tutti i file (%1)</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>%1 is a FIFO, not a regular file</source>
        <translation>%1 è una FIFO, non un file normale</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 è un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 è una cartella, non un file normale</translation>
    </message>
    <message>
        <source>%1 is not a file, not a regular file</source>
        <translation>%1 non è un file, tanto meno un file normale</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (line %2)</source>
        <translation>«%1» non è un valore intero valido (riga %2)</translation>
    </message>
    <message>
        <source>an empty answer</source>
        <extracomment>Why a question is skipped; completes &quot;question skipped: &quot;.</extracomment>
        <translation>una risposta vuota</translation>
    </message>
    <message>
        <source>no answer is fully right (partial credit counts as wrong)</source>
        <translation>nessuna risposta è del tutto giusta (il punteggio parziale conta come sbagliato)</translation>
    </message>
    <message>
        <source>no answer is marked right (=)</source>
        <translation>nessuna risposta è segnata come giusta (=)</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>più risposte giuste</translation>
    </message>
    <message>
        <source>fewer than two answers</source>
        <translation>meno di due risposte</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n risposta, più di quante il quiz ne offra (%1)</numerusform>
            <numerusform>%n risposte, più di quante il quiz ne offra (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the question stands right under the &quot;$CATEGORY:&quot; line %1 with no blank line between, so it is read as part of that line (the platforms drop it too)</source>
        <translation>la domanda si trova subito sotto la riga «$CATEGORY:» %1 senza una riga vuota in mezzo, quindi viene letta come parte di quella riga (anche le piattaforme la scartano)</translation>
    </message>
    <message>
        <source>a description (no answer block)</source>
        <translation>una descrizione (senza blocco di risposte)</translation>
    </message>
    <message>
        <source>the answer block has no closing &quot;}&quot;</source>
        <translation>il blocco di risposte non ha la «}» di chiusura</translation>
    </message>
    <message>
        <source>more than one answer block</source>
        <translation>più di un blocco di risposte</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una domanda a risposta aperta</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una domanda numerica</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una domanda di abbinamento</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>una domanda a risposta breve</translation>
    </message>
    <message>
        <source>the question has no text to show</source>
        <translation>la domanda non ha testo da mostrare</translation>
    </message>
    <message numerus="yes">
        <source>the question holds %n pictures; the quiz shows the first, &quot;%1&quot;</source>
        <translation>
            <numerusform>la domanda contiene %n immagine; il quiz mostra la prima, «%1»</numerusform>
            <numerusform>la domanda contiene %n immagini; il quiz mostra la prima, «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>fewer than two answers, which GIFT reads as another kind of question</source>
        <translation>meno di due risposte, che GIFT legge come un altro tipo di domanda</translation>
    </message>
</context>
<context>
    <name>InOutError</name>
    <message>
        <source>File access denied: %1 is locked by another program</source>
        <translation>Accesso al file negato: %1 è bloccato da un altro programma</translation>
    </message>
    <message>
        <source>File access denied: %1 cannot be locked, its file system does not support file locks</source>
        <translation>Accesso al file negato: %1 non può essere bloccato, il suo file system non supporta i blocchi dei file</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Unità non valida</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>Your surname</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s surname box</extracomment>
        <translation>Il tuo cognome</translation>
    </message>
    <message>
        <source>Your first name; Enter starts the quiz</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s first name box</extracomment>
        <translation>Il tuo nome; Invio avvia il quiz</translation>
    </message>
    <message>
        <source>The question on show of the questions asked</source>
        <extracomment>Screen reader&apos;s description of the box showing the question&apos;s number, as &quot; 3 / 5&quot;</extracomment>
        <translation>La domanda mostrata, sul totale delle domande poste</translation>
    </message>
    <message>
        <source>The points scored so far and their percentage</source>
        <extracomment>Screen reader&apos;s description of the box showing the score</extracomment>
        <translation>I punti ottenuti finora e la loro percentuale</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Screen reader&apos;s description of the area showing the question&apos;s text</extracomment>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Tempo rimanente</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of an information or error box</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of a message box that informs</extracomment>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box that reports an error</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Title of a message box that asks Yes or No</extracomment>
        <translation>Domanda</translation>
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
        <translation>Impossibile creare la cartella dei quiz in attesa del server dei risultati: %1</translation>
    </message>
    <message>
        <source>Cannot keep the quiz for the results server in %1: %2</source>
        <translation>Impossibile conservare in %1 il quiz per il server dei risultati: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) waiting for the server</source>
        <translation>
            <numerusform>%n quiz in attesa del server</numerusform>
            <numerusform>%n quiz in attesa del server</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the outbox never follows</source>
        <translation>è un collegamento simbolico, che la cartella in uscita non segue mai</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than the %1 MB a quiz&apos;s record may be</source>
        <extracomment>%1 is a size in MB</extracomment>
        <translation>supera il massimo di %1 MB per il record di un quiz</translation>
    </message>
    <message>
        <source>The results server has the quiz in %1, but the file could not be removed from the outbox: %2</source>
        <extracomment>%1 is the outbox&apos;s file, %2 why it could not be removed</extracomment>
        <translation>Il server dei risultati ha ricevuto il quiz contenuto in %1, ma non è stato possibile rimuovere il file dalla cartella in uscita: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n only in memory</source>
        <extracomment>%1 is &quot;N quizzes waiting for the server&quot;</extracomment>
        <translation>
            <numerusform>%1, %n solo in memoria</numerusform>
            <numerusform>%1, %n solo in memoria</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) set aside</source>
        <translation>
            <numerusform>%n quiz messo da parte</numerusform>
            <numerusform>%n quiz messi da parte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The outbox %1 cannot keep %n quiz(zes): they are lost if the program ends before the server has them.</source>
        <extracomment>%1 is the outbox&apos;s folder</extracomment>
        <translation>
            <numerusform>La cartella in uscita %1 non può conservare %n quiz: va perso se il programma termina prima che il server lo riceva.</numerusform>
            <numerusform>La cartella in uscita %1 non può conservare %n quiz: vanno persi se il programma termina prima che il server li riceva.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside in %1, as the server cannot take them as they are:</source>
        <extracomment>%1 is the folder of the quizzes set aside</extracomment>
        <translation>Messi da parte in %1, perché il server non può accettarli così come sono:</translation>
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
        <translation>misura %1 x %2 pixel, più di %3 x %3</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture that can be read</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;</extracomment>
        <translation>non è un&apos;immagine PNG, JPEG, GIF o WebP leggibile</translation>
    </message>
    <message>
        <source>cannot be decoded (%1)</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;; %1 is the image reader&apos;s own reason</extracomment>
        <translation>non può essere decodificata (%1)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>names no file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>non indica alcun file</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>contiene un carattere NUL</translation>
    </message>
    <message>
        <source>is a URL, not a file beside the bank</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>è un URL, non un file accanto alla banca</translation>
    </message>
    <message>
        <source>is an absolute path, not one relative to the bank&apos;s folder</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>è un percorso assoluto, non relativo alla cartella della banca</translation>
    </message>
    <message>
        <source>leaves the bank&apos;s folder (&quot;..&quot;)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>esce dalla cartella della banca («..»)</translation>
    </message>
    <message>
        <source>names the bank&apos;s folder, not a file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>indica la cartella della banca, non un file</translation>
    </message>
    <message>
        <source>is missing: the bank&apos;s folder cannot be found</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>manca: la cartella della banca non si trova</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>è un collegamento simbolico che non punta a nulla</translation>
    </message>
    <message>
        <source>is missing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>manca</translation>
    </message>
    <message>
        <source>leads outside the bank&apos;s folder (a symbolic link)</source>
        <translation>porta fuori dalla cartella della banca (un collegamento simbolico)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>non può essere letta</translation>
    </message>
    <message>
        <source>is a folder, not a picture file</source>
        <translation>è una cartella, non un file d&apos;immagine</translation>
    </message>
    <message>
        <source>is not a regular file (a device or a FIFO)</source>
        <translation>non è un file normale (è un dispositivo o una FIFO)</translation>
    </message>
    <message numerus="yes">
        <source>is larger than 10 MB (%1 bytes)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>
            <numerusform>supera i 10 MB (%1 byte)</numerusform>
            <numerusform>supera i 10 MB (%1 byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>is larger than 10 MB</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>supera i 10 MB</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>non è un&apos;immagine PNG, JPEG, GIF o WebP</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 what is wrong with it (&quot;is missing&quot;, &quot;cannot be read&quot;, ...).</extracomment>
        <translation>l&apos;immagine «%1» %2</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>Click the picture or press P to see it full size.</source>
        <extracomment>Screen reader&apos;s description of a question&apos;s picture; P is the key that opens it full size</extracomment>
        <translation>Fare clic sull&apos;immagine o premere P per vederla a grandezza naturale.</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Picture: %1</source>
        <translation>Immagine: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreviewLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the print module&apos;s file path</extracomment>
        <translation>%1 appartiene a un&apos;altra versione del programma</translation>
    </message>
    <message>
        <source>The print module %1 is missing (looked for as %2); install the program again to print.</source>
        <extracomment>%1 is the print module&apos;s file name, %2 the paths looked at, separated by semicolons</extracomment>
        <translation>Il modulo di stampa %1 manca (cercato come %2); per stampare occorre reinstallare il programma.</translation>
    </message>
    <message>
        <source>The print module could not be opened (%1); install the program again to print.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>Impossibile aprire il modulo di stampa (%1); per stampare occorre reinstallare il programma.</translation>
    </message>
    <message>
        <source>The print preview could not be shown.</source>
        <translation>Impossibile mostrare l&apos;anteprima di stampa.</translation>
    </message>
</context>
<context>
    <name>PrintedReports</name>
    <message>
        <source>No quizzes to count.</source>
        <translation>Nessun quiz da contare.</translation>
    </message>
    <message>
        <source>Quizzes: %1</source>
        <extracomment>The number of quizzes the figures are of</extracomment>
        <translation>Quiz: %1</translation>
    </message>
    <message>
        <source>Mean: %1    Median: %2</source>
        <translation>Media: %1    Mediana: %2</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>A band of scores: the quizzes scoring at least this percentage</extracomment>
        <translation>%1 % o più</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A band of scores and the share of the quizzes in it, e.g. &quot;85 % or more: 40.0 %&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The title of the printed results report</extracomment>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The title of the printed report on the questions of a bank</extracomment>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Banca: %1</translation>
    </message>
    <message>
        <source>Review of the quiz</source>
        <extracomment>The title of the printed review of one candidate&apos;s quiz</extracomment>
        <translation>Revisione del quiz</translation>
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
        <translation>Impossibile riprodurre il file audio «%1». %2</translation>
    </message>
    <message>
        <source>mono</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;</extracomment>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;</extracomment>
        <translation>stereo</translation>
    </message>
    <message>
        <source>%1-channel</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;; %1 is the number of channels</extracomment>
        <translation>a %1 canali</translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation>Impossibile aprire l&apos;uscita audio.</translation>
    </message>
    <message>
        <source>The sound output failed while playing.</source>
        <translation>L&apos;uscita audio si è interrotta durante la riproduzione.</translation>
    </message>
    <message>
        <source>The sound output cannot play %1 sound at %2 Hz.</source>
        <extracomment>%1 is &quot;mono&quot;, &quot;stereo&quot; or &quot;5-channel&quot;, %2 the sampling rate</extracomment>
        <translation>L&apos;uscita audio non può riprodurre un suono %1 a %2 Hz.</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Errore: non è stata trovata alcuna domanda!</translation>
    </message>
    <message>
        <source>Error : The Number of Questions (%1) is different to the number of sets of Answers (%2) !!</source>
        <translation>Errore: il numero di domande (%1) è diverso dal numero di gruppi di risposte (%2)!!</translation>
    </message>
</context>
<context>
    <name>QuestionPictureArea</name>
    <message>
        <source>Question %1: the picture &quot;%2&quot; %3.</source>
        <extracomment>%1 is the question&apos;s number, %2 the picture&apos;s file name, %3 why it cannot be shown (as &quot;is missing&quot;)</extracomment>
        <translation>Domanda %1: l&apos;immagine «%2» %3.</translation>
    </message>
</context>
<context>
    <name>QuestionStatistics</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the bank</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Volte posta</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Indice di facilità</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Indice di discriminazione</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Secondi (media)</translation>
    </message>
    <message>
        <source>Wrong answer chosen most</source>
        <translation>Risposta sbagliata più scelta</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>most got it wrong</source>
        <translation>i più hanno sbagliato</translation>
    </message>
    <message>
        <source>better candidates got it wrong more</source>
        <translation>i candidati migliori hanno sbagliato di più</translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <extracomment>A wrong answer and the number of times it was chosen, e.g. &quot;Paris (3×)&quot;</extracomment>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossibile scrivere in %1 (%2)</translation>
    </message>
</context>
<context>
    <name>QuestionStatisticsModel</name>
    <message>
        <source>The share answered right</source>
        <translation>La quota di risposte giuste</translation>
    </message>
    <message>
        <source>How well the question tells stronger candidates from weaker ones: the correlation of its score with the rest of the quiz (-1 to 1)</source>
        <translation>Quanto bene la domanda distingue i candidati più preparati da quelli meno preparati: la correlazione del suo punteggio con il resto del quiz (da -1 a 1)</translation>
    </message>
</context>
<context>
    <name>QuestionTrial</name>
    <message numerus="yes">
        <source>The quiz reads 255 characters of a line: the last %n letter(s) of the question are not shown.</source>
        <translation>
            <numerusform>Il quiz legge 255 caratteri di una riga: l&apos;ultima %n lettera della domanda non viene mostrata.</numerusform>
            <numerusform>Il quiz legge 255 caratteri di una riga: le ultime %n lettere della domanda non vengono mostrate.</numerusform>
        </translation>
    </message>
    <message>
        <source>The quiz reads 255 characters of a line: %1 is not offered whole.</source>
        <translation>Il quiz legge 255 caratteri di una riga: non offre per intero %1.</translation>
    </message>
    <message>
        <source>No question is selected.</source>
        <translation>Nessuna domanda selezionata.</translation>
    </message>
    <message>
        <source>The quiz skips this question: %1</source>
        <translation>Il quiz salta questa domanda: %1</translation>
    </message>
    <message>
        <source>Start Quiz refuses the bank: %1</source>
        <translation>«Avvia quiz» rifiuta la banca: %1</translation>
    </message>
    <message>
        <source>The quiz finds no answer line for this question.</source>
        <translation>Il quiz non trova alcuna riga delle risposte per questa domanda.</translation>
    </message>
    <message>
        <source>The quiz finds no answer to offer.</source>
        <translation>Il quiz non trova alcuna risposta da offrire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An answer quoted in the trial&apos;s notes: the language&apos;s own quotation marks around %1</extracomment>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>QuestionTrialWindow</name>
    <message>
        <source>Question : </source>
        <translation>Domanda: </translation>
    </message>
    <message>
        <source>Question as shown</source>
        <translation>Domanda come viene mostrata</translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <translation>Scegliere la risposta: </translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Try Question %1</source>
        <translation>Prova della domanda %1</translation>
    </message>
    <message>
        <source>Time limit %1 s, weighting %2.</source>
        <translation>Tempo limite %1 s, peso %2.</translation>
    </message>
    <message>
        <source>No time limit, weighting %1.</source>
        <translation>Nessun tempo limite, peso %1.</translation>
    </message>
    <message>
        <source>The right answer, &quot;%1&quot;, is on choice %2 this time.</source>
        <translation>Questa volta la risposta giusta, «%1», è sull&apos;opzione %2.</translation>
    </message>
</context>
<context>
    <name>QuestionsView</name>
    <message>
        <source>&amp;Bank:</source>
        <translation>&amp;Banca:</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <translation>F&amp;iltro:</translation>
    </message>
    <message>
        <source>Question text</source>
        <translation>Testo della domanda</translation>
    </message>
    <message>
        <source>Questions of the bank</source>
        <translation>Domande della banca</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers file</source>
        <translation>Memoria insufficiente per leggere il file delle risposte</translation>
    </message>
    <message>
        <source>The answers file could not be read: %1.</source>
        <translation>Impossibile leggere il file delle risposte: %1.</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings, so no answers are recorded.</source>
        <translation>Nessun registro dei risultati è impostato in File &gt; Impostazioni, quindi non viene registrata alcuna risposta.</translation>
    </message>
    <message>
        <source>The answers file %1 does not exist yet: no quiz has been recorded.</source>
        <translation>Il file delle risposte %1 non esiste ancora: nessun quiz è stato registrato.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of %1 could not be read.</source>
        <translation>
            <numerusform>Impossibile leggere %n record di %1.</numerusform>
            <numerusform>Impossibile leggere %n record di %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No questions to count.</source>
        <translation>Nessuna domanda da contare.</translation>
    </message>
    <message numerus="yes">
        <source>%n finished quiz(zes)</source>
        <translation>
            <numerusform>%n quiz terminato</numerusform>
            <numerusform>%n quiz terminati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n domanda</numerusform>
            <numerusform>%n domande</numerusform>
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
            <numerusform>%n quiz lasciato incompleto, non contato.</numerusform>
            <numerusform>%n quiz lasciati incompleti, non contati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) most of the room got wrong (is/are) marked.</source>
        <translation>
            <numerusform>È evidenziata %n domanda sbagliata dalla maggior parte dell&apos;aula.</numerusform>
            <numerusform>Sono evidenziate %n domande sbagliate dalla maggior parte dell&apos;aula.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Esporta le domande</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers</source>
        <translation>Memoria insufficiente per leggere le risposte</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>Impossibile leggere il server dei risultati: %1.</translation>
    </message>
    <message>
        <source>E&amp;xport Questions…</source>
        <translation>Esporta d&amp;omande…</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 (%n shown).</source>
        <extracomment>%1 is the finished quizzes, %2 the questions counted, %n the questions the filter shows</extracomment>
        <translation>
            <numerusform>%1, %2 (%n mostrata).</numerusform>
            <numerusform>%1, %2 (%n mostrate).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizAnswers</name>
    <message>
        <source>right</source>
        <translation>giusta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliata</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>quiz left</source>
        <translation>quiz abbandonato</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2% (left unfinished)</source>
        <translation>
            <numerusform>Punteggio: %1 su %n punto, %2% (non terminato)</numerusform>
            <numerusform>Punteggio: %1 su %n punti, %2% (non terminato)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Punteggio: %1 su %n punto, %2%</numerusform>
            <numerusform>Punteggio: %1 su %n punti, %2%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRecord</name>
    <message>
        <source>it is not a quiz&apos;s record</source>
        <translation>non è il record di un quiz</translation>
    </message>
    <message>
        <source>it has no quiz id</source>
        <translation>manca l&apos;identificativo del quiz</translation>
    </message>
    <message>
        <source>a field of the quiz is missing or not a text</source>
        <translation>un campo del quiz manca o non è un testo</translation>
    </message>
    <message>
        <source>its start or end is not a date and time</source>
        <translation>l&apos;inizio o la fine non è una data e ora</translation>
    </message>
    <message>
        <source>its time taken is not a number</source>
        <translation>il tempo impiegato non è un numero</translation>
    </message>
    <message>
        <source>its percentage is not a whole number from 0 to 100</source>
        <translation>la percentuale non è un numero intero da 0 a 100</translation>
    </message>
    <message>
        <source>it has no list of the questions asked</source>
        <translation>manca l&apos;elenco delle domande poste</translation>
    </message>
    <message>
        <source>a question of the quiz is not recorded whole</source>
        <translation>una domanda del quiz non è registrata per intero</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>finisce prima di iniziare</translation>
    </message>
    <message>
        <source>its time taken is negative or out of range</source>
        <translation>il tempo impiegato è negativo o fuori dall&apos;intervallo ammesso</translation>
    </message>
    <message>
        <source>it names no question bank</source>
        <translation>non indica alcuna banca delle domande</translation>
    </message>
    <message>
        <source>a question of the quiz has a negative time taken</source>
        <translation>una domanda del quiz ha un tempo impiegato negativo</translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the quiz</extracomment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Risposta giusta</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source> [picture: %1]</source>
        <extracomment>Added after a question&apos;s text; %1 is the file name of its picture</extracomment>
        <translation> [immagine: %1]</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Punteggio: %1 su %n punto, %2%</numerusform>
            <numerusform>Punteggio: %1 su %n punti, %2%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message numerus="yes">
        <source>You will now be asked %n questions at random</source>
        <extracomment>The first of three lines; the next one goes on &quot;out of a set of ... questions.&quot;</extracomment>
        <translation>
            <numerusform>Verrà ora posta %n domanda estratta a caso</numerusform>
            <numerusform>Verranno ora poste %n domande estratte a caso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>out of a set of %n questions. </source>
        <translation>
            <numerusform>da un insieme di %n domanda. </numerusform>
            <numerusform>da un insieme di %n domande. </numerusform>
        </translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start the Quiz.  Good Luck !</source>
        <extracomment>%1 is the caption of the button, &quot;Go to the First Question&quot;</extracomment>
        <translation>Per iniziare il quiz, premere il pulsante «%1».  Buona fortuna!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you got a perfect score !</source>
        <translation>Il quiz è terminato: punteggio perfetto!</translation>
    </message>
    <message>
        <source>Keep up the superb work !</source>
        <translation>Continua così: lavoro magnifico!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored extremely well !</source>
        <translation>Il quiz è terminato: risultato straordinario!</translation>
    </message>
    <message>
        <source>Keep up the excellent work !</source>
        <translation>Continua così: lavoro eccellente!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored very well !</source>
        <translation>Il quiz è terminato: ottimo risultato!</translation>
    </message>
    <message>
        <source>Keep up the great work !</source>
        <translation>Continua così: ottimo lavoro!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored well !</source>
        <translation>Il quiz è terminato: buon risultato!</translation>
    </message>
    <message>
        <source>Keep up the good work !</source>
        <translation>Continua così: buon lavoro!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you didn&apos;t score very well !</source>
        <translation>Il quiz è terminato: risultato non molto buono!</translation>
    </message>
    <message>
        <source>More work is needed !</source>
        <translation>Serve ancora un po&apos; di impegno!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored badly !</source>
        <translation>Il quiz è terminato: risultato scarso!</translation>
    </message>
    <message>
        <source>A lot more work is needed !</source>
        <translation>Serve molto più impegno!</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>Go to the First Question</source>
        <translation>Vai alla prima domanda</translation>
    </message>
    <message>
        <source>Go to the Next Question</source>
        <translation>Vai alla domanda successiva</translation>
    </message>
    <message>
        <source>Finish the Quiz</source>
        <translation>Termina il quiz</translation>
    </message>
    <message>
        <source>You must enter your Surname and First Name before proceeding with the Quiz.</source>
        <translation>Prima di procedere con il quiz occorre inserire cognome e nome.</translation>
    </message>
    <message>
        <source>Every question of the bank has been asked</source>
        <translation>Tutte le domande della banca sono già state poste</translation>
    </message>
    <message numerus="yes">
        <source>Your Surname and First Name may have at most %n characters each. Please shorten them before proceeding with the Quiz.</source>
        <translation>
            <numerusform>Cognome e nome possono avere al massimo %n carattere ciascuno. Accorciarli prima di procedere con il quiz.</numerusform>
            <numerusform>Cognome e nome possono avere al massimo %n caratteri ciascuno. Accorciarli prima di procedere con il quiz.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossibile scrivere in %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsFigures</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n row(s)</source>
        <extracomment>The rows the filter shows, of all the rows of the results log</extracomment>
        <translation>
            <numerusform>%1 su %n riga</numerusform>
            <numerusform>%1 su %n righe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsLogReader</name>
    <message numerus="yes">
        <source>%n line(s) could not be read: %1</source>
        <translation>
            <numerusform>Impossibile leggere %n riga: %1</numerusform>
            <numerusform>Impossibile leggere %n righe: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Trivolo report</source>
        <extracomment>The title a saved PDF report gives itself</extracomment>
        <translation>Rapporto di Trivolo</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossibile scrivere in %1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Anteprima di stampa: %1</translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt&apos;s SQL module is not installed (on Debian, the package libqt6sql6-psql)</source>
        <translation>Il driver PostgreSQL del modulo SQL di Qt non è installato (su Debian, il pacchetto libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>Cannot reach the results server %1: %2</source>
        <translation>Impossibile raggiungere il server dei risultati %1: %2</translation>
    </message>
    <message>
        <source>The results server %1 refused the connection&apos;s settings: %2</source>
        <translation>Il server dei risultati %1 ha rifiutato le impostazioni della connessione: %2</translation>
    </message>
    <message>
        <source>The results server %1 cannot say its tables&apos; version: %2</source>
        <translation>Il server dei risultati %1 non sa indicare la versione delle sue tabelle: %2</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1 (%2): %3</source>
        <extracomment>%2 is the step that failed (a migration&apos;s name, or &quot;lock&quot;, &quot;version table&quot;, &quot;version&quot;)</extracomment>
        <translation>Impossibile creare le tabelle dei risultati su %1 (%2): %3</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1: %2</source>
        <translation>Impossibile creare le tabelle dei risultati su %1: %2</translation>
    </message>
    <message>
        <source>version table</source>
        <extracomment>A step of making the results tables: the lock, the schema and the table of its versions</extracomment>
        <translation>tabella delle versioni</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>A step of making the results tables: reading their version</extracomment>
        <translation>versione</translation>
    </message>
    <message>
        <source>The results server %1 did not take the quiz of %2 %3: %4</source>
        <extracomment>%2 is the first name, %3 the surname of the candidate</extracomment>
        <translation>Il server dei risultati %1 non ha accettato il quiz di %2 %3: %4</translation>
    </message>
    <message>
        <source>The results server %1 did not give its results: %2</source>
        <translation>Il server dei risultati %1 non ha fornito i risultati: %2</translation>
    </message>
    <message>
        <source>The results server %1 did not give its answers: %2</source>
        <translation>Il server dei risultati %1 non ha fornito le risposte: %2</translation>
    </message>
    <message>
        <source>the connection&apos;s client library cannot be reached</source>
        <translation>la libreria client della connessione non è accessibile</translation>
    </message>
    <message numerus="yes">
        <source>it did not answer within %n seconds, perhaps because another session holds the results tables locked (%1)</source>
        <translation>
            <numerusform>non ha risposto entro %n secondo, forse perché un&apos;altra sessione tiene bloccate le tabelle dei risultati (%1)</numerusform>
            <numerusform>non ha risposto entro %n secondi, forse perché un&apos;altra sessione tiene bloccate le tabelle dei risultati (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The results server %1 cannot say the rights of the role %2: %3</source>
        <translation>Il server dei risultati %1 non sa indicare i permessi del ruolo %2: %3</translation>
    </message>
    <message>
        <source>The database&apos;s administrator applies this version&apos;s schema as its owner: see trivolo --server-schema.</source>
        <translation>Lo schema di questa versione va applicato dall&apos;amministratore del database, in qualità di suo proprietario: vedere trivolo --server-schema.</translation>
    </message>
</context>
<context>
    <name>ResultsServerLink</name>
    <message>
        <source>The outbox cannot keep quizzes for the server</source>
        <translation>La cartella in uscita non può conservare i quiz per il server</translation>
    </message>
    <message>
        <source>The results server takes the quizzes again.</source>
        <translation>Il server dei risultati accetta di nuovo i quiz.</translation>
    </message>
</context>
<context>
    <name>ResultsTableModel</name>
    <message>
        <source>Surname</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Name or date</source>
        <translation>Nome o data</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>C&amp;arta:</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The paper size used in North America</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>The page on view in a print preview, to print</source>
        <translation>La pagina visualizzata, in un&apos;anteprima di stampa, da stampare</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Salva &amp;PDF…</translation>
    </message>
    <message>
        <source>The page on view as a PDF file</source>
        <translation>La pagina visualizzata, come file PDF</translation>
    </message>
    <message>
        <source>Results log</source>
        <translation>Registro dei risultati</translation>
    </message>
    <message>
        <source>Results server</source>
        <translation>Server dei risultati</translation>
    </message>
    <message>
        <source>Results from</source>
        <translation>Risultati da</translation>
    </message>
    <message>
        <source>Room (machine)</source>
        <translation>Aula (computer)</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Re&amp;view…</source>
        <translation>Rive&amp;di…</translation>
    </message>
    <message>
        <source>The answers of the quiz selected, to read, print or save as PDF</source>
        <translation>Le risposte del quiz selezionato, da leggere, stampare o salvare come PDF</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Risultati</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>Doma&amp;nde</translation>
    </message>
    <message>
        <source>Results server: %1</source>
        <translation>Server dei risultati: %1</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings.</source>
        <translation>Nessun registro dei risultati è impostato in File &gt; Impostazioni.</translation>
    </message>
    <message>
        <source>Results log: %1</source>
        <translation>Registro dei risultati: %1</translation>
    </message>
    <message>
        <source>Not enough memory to read the results</source>
        <translation>Memoria insufficiente per leggere i risultati</translation>
    </message>
    <message>
        <source>Not enough memory to read the log</source>
        <translation>Memoria insufficiente per leggere il registro</translation>
    </message>
    <message>
        <source>The results log does not exist yet: no quiz has been logged.</source>
        <translation>Il registro dei risultati non esiste ancora: nessun quiz è stato registrato.</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>Impossibile leggere il server dei risultati: %1.</translation>
    </message>
    <message>
        <source>The results log could not be read: %1.</source>
        <translation>Impossibile leggere il registro dei risultati: %1.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Esporta i risultati</translation>
    </message>
    <message>
        <source>No results log</source>
        <translation>Nessun registro dei risultati</translation>
    </message>
    <message>
        <source>%1, filtered by “%2”</source>
        <extracomment>%1 is the results log, %2 the filter&apos;s text</extracomment>
        <translation>%1, filtrato per «%2»</translation>
    </message>
    <message>
        <source>Select the quiz to review in the table first.</source>
        <translation>Selezionare prima nella tabella il quiz da rivedere.</translation>
    </message>
    <message>
        <source>No answers of %1 %2&apos;s quiz are recorded in %3.</source>
        <translation>In %3 non sono registrate risposte del quiz di %1 %2.</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <translation>Revisione: %1, %2</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Read the results again (F5)</source>
        <translation>Rileggi i risultati (F5)</translation>
    </message>
    <message>
        <source>%1, room %2</source>
        <translation>%1, aula %2</translation>
    </message>
    <message>
        <source>%1, bank %2</source>
        <translation>%1, banca %2</translation>
    </message>
    <message>
        <source>Refre&amp;sh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>%1 The rows shown are those it gave at %2.</source>
        <extracomment>%1 says why the server could not be read, %2 is the time of the reading shown</extracomment>
        <translation>%1 Le righe mostrate sono quelle fornite dal server il %2.</translation>
    </message>
    <message>
        <source>%1, as read at %2</source>
        <extracomment>%1 is the results server, %2 the time its rows were read</extracomment>
        <translation>%1, come letto il %2</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review Last Quiz</source>
        <translation>Revisione dell&apos;ultimo quiz</translation>
    </message>
    <message>
        <source>Questions asked</source>
        <translation>Domande poste</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copia &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Salva &amp;PDF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
</context>
<context>
    <name>RoomRestrictions</name>
    <message>
        <source>A quiz is in progress. Exit and leave it unfinished? An unfinished quiz is not logged.</source>
        <translation>Un quiz è in corso. Uscire e lasciarlo incompleto? Un quiz incompleto non viene registrato.</translation>
    </message>
    <message>
        <source>A quiz is in progress: the administrator does not allow leaving it before its end.</source>
        <translation>Un quiz è in corso: l&apos;amministratore non consente di abbandonarlo prima della fine.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The results server&apos;s address in the administrator&apos;s file is not usable: %1</source>
        <extracomment>%1 says what is wrong with the address</extracomment>
        <translation>L&apos;indirizzo del server dei risultati nel file dell&apos;amministratore non è utilizzabile: %1</translation>
    </message>
    <message>
        <source>write it as postgresql://host:port/database?user=name</source>
        <translation>scriverlo come postgresql://host:porta/database?user=nome</translation>
    </message>
    <message>
        <source>it holds a password. Take the password out of the address and put it in ~/.pgpass (or the file PGPASSFILE names) of each machine&apos;s user</source>
        <translation>contiene una password. Togliere la password dall&apos;indirizzo e metterla nel file ~/.pgpass (o nel file indicato da PGPASSFILE) dell&apos;utente di ogni computer</translation>
    </message>
    <message>
        <source>sslmode must be one of %1</source>
        <translation>sslmode deve essere uno tra %1</translation>
    </message>
    <message>
        <source>it has a setting this program does not know: %1</source>
        <translation>contiene un parametro che questo programma non conosce: %1</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>non indica alcun server</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host:port/database)</source>
        <translation>non indica alcun database (postgresql://host:porta/database)</translation>
    </message>
    <message>
        <source>it names no user (?user=name)</source>
        <translation>non indica alcun utente (?user=nome)</translation>
    </message>
    <message>
        <source>a name in it holds spaces or control characters</source>
        <translation>un nome al suo interno contiene spazi o caratteri di controllo</translation>
    </message>
    <message>
        <source>its port is out of range</source>
        <translation>la porta è fuori intervallo</translation>
    </message>
    <message>
        <source>sslrootcert must name a file of root certificates</source>
        <translation>sslrootcert deve indicare un file di certificati radice</translation>
    </message>
</context>
<context>
    <name>ServerStatus</name>
    <message>
        <source>No results server is named: the administrator&apos;s file has no [results] database=.</source>
        <translation>Nessun server dei risultati indicato: il file dell&apos;amministratore non contiene [results] database=.</translation>
    </message>
    <message>
        <source>The results server %1 answers to the role %2; its schema is at step %3 of %4.</source>
        <translation>Il server dei risultati %1 risponde al ruolo %2; il suo schema è al passo %3 su %4.</translation>
    </message>
    <message>
        <source>The role may add quizzes.</source>
        <translation>Il ruolo può aggiungere quiz.</translation>
    </message>
    <message>
        <source>The role %1 may not add quizzes: run the server&apos;s schema script (trivolo --server-schema) with -v room_role=%1.</source>
        <translation>Il ruolo %1 non può aggiungere quiz: eseguire lo script dello schema del server (trivolo --server-schema) con -v room_role=%1.</translation>
    </message>
    <message>
        <source>The role may read the results.</source>
        <translation>Il ruolo può leggere i risultati.</translation>
    </message>
    <message>
        <source>The role may not read the results.</source>
        <translation>Il ruolo non può leggere i risultati.</translation>
    </message>
    <message>
        <source>No quiz waits in the outbox %1.</source>
        <translation>Nessun quiz in attesa nella cartella in uscita %1.</translation>
    </message>
    <message>
        <source>In the outbox %1: %2.</source>
        <translation>Nella cartella in uscita %1: %2.</translation>
    </message>
    <message>
        <source>The last try stopped: %1</source>
        <translation>L&apos;ultimo tentativo si è interrotto: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>--language %1 is not used. %2</source>
        <extracomment>%1 is the language asked for; %2 says the administrator fixed it, naming the file</extracomment>
        <translation>--language %1 viene ignorato. %2</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message numerus="yes">
        <source>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</source>
        <translation>
            <numerusform>L&apos;impostazione %1 in %2 contiene un percorso di %n carattere, più lungo dei %3 che il programma può usare, quindi al suo posto si usa «%4». Il file conserva il percorso lungo; scegliere un file con un percorso più breve in File &gt; Impostazioni.</numerusform>
            <numerusform>L&apos;impostazione %1 in %2 contiene un percorso di %n caratteri, più lungo dei %3 che il programma può usare, quindi al suo posto si usa «%4». Il file conserva il percorso lungo; scegliere un file con un percorso più breve in File &gt; Impostazioni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Unable to play the sound file &quot;%1&quot;.</source>
        <extracomment>%1 is the sound file&apos;s name</extracomment>
        <translation>Impossibile riprodurre il file audio «%1».</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The Trivolo developers, December 2026</source>
        <extracomment>A fixed-size label (225 pixels) of the About box</extracomment>
        <translation>Gli sviluppatori di Trivolo, dicembre 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 on Debian.</source>
        <extracomment>A fixed-size label (305 pixels, wraps) of the About box</extracomment>
        <translation>Sviluppato con C++20 e Qt 6 su Debian.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Trivolo developers.</source>
        <extracomment>A fixed-size label (305 pixels) of the About box</extracomment>
        <translation>Copyright (C) 2026 gli sviluppatori di Trivolo.</translation>
    </message>
    <message>
        <source>Trivolo on the web:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Trivolo sul web:</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Ehi, non toccarmi lì!!</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <extracomment>A fixed-size label (151 pixels) of the About box</extracomment>
        <translation>Risorse di sistema libere:</translation>
    </message>
    <message>
        <source>Free %</source>
        <extracomment>A fixed-size label (50 pixels) of the About box, replaced by the percentage once shown</extracomment>
        <translation>% libere</translation>
    </message>
    <message>
        <source>Click to copy EMail Address to Windows&apos; Clipboard.</source>
        <translation>Fare clic per copiare l&apos;indirizzo e-mail negli appunti.</translation>
    </message>
    <message>
        <source>Click to copy WEB Page Address to Windows&apos; Clipboard.</source>
        <translation>Fare clic per copiare l&apos;indirizzo della pagina web negli appunti.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the About box; keep it short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Trivolo v1.0 ...</source>
        <translation>Informazioni su Trivolo v1.0...</translation>
    </message>
    <message>
        <source>Send comments / email to:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Commenti ed e-mail a:</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The free memory as a percentage</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator): %1</source>
        <translation>Impostazioni (gestite dall&apos;amministratore): %1</translation>
    </message>
    <message>
        <source>Bank and log folder: %1</source>
        <translation>Cartella di banca e registro: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Impostazioni: %1</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator; %1): %2</source>
        <translation>Impostazioni (gestite dall&apos;amministratore; %1): %2</translation>
    </message>
    <message>
        <source>The last try to reach the results server failed</source>
        <translation>L&apos;ultimo tentativo di raggiungere il server dei risultati è fallito</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error&apos;s report with no more to say; it is followed by a full stop</extracomment>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Question :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) showing the question&apos;s number; keep it short</extracomment>
        <translation>Domanda:</translation>
    </message>
    <message>
        <source>Score So Far :</source>
        <extracomment>Label of a fixed-size box of the main window (91 pixels wide) showing the score; keep it short</extracomment>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Question : </source>
        <extracomment>Title of the frame around the question&apos;s text</extracomment>
        <translation>Domanda: </translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <extracomment>Title of the frame around the answer choices</extracomment>
        <translation>Scegliere la risposta: </translation>
    </message>
    <message>
        <source>Go To Next Question</source>
        <extracomment>Caption of a fixed-size button of the main window (233 pixels wide); keep it short</extracomment>
        <translation>Vai alla domanda successiva</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide) that ends the program; keep it short</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide); keep it short</extracomment>
        <translation>Avvia quiz</translation>
    </message>
    <message>
        <source>Surname :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) beside the candidate&apos;s surname; keep it short</extracomment>
        <translation>Cognome:</translation>
    </message>
    <message>
        <source>First Name :</source>
        <extracomment>Label of a fixed-size box of the main window (79 pixels wide) beside the candidate&apos;s first name; keep it short</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Risultati</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>Visualizza il file &amp;Readme</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>Visualizza il &amp;catalogo shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Informazioni su Trivolo</translation>
    </message>
    <message>
        <source>Review &amp;Last Quiz</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>Rivedi l&apos;&amp;ultimo quiz</translation>
    </message>
    <message>
        <source>&amp;Edit Question Bank…</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Modifica la banca delle domande…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Seconds Left</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>Secondi &amp;rimanenti</translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start.</source>
        <extracomment>%1 is the caption of the Start Quiz button</extracomment>
        <translation>Per iniziare, premere il pulsante «%1».</translation>
    </message>
    <message>
        <source>Welcome to Trivolo v1.0 !</source>
        <translation>Benvenuti in Trivolo v1.0!</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the sound file&apos;s path, %2 why it cannot be played, a whole sentence</extracomment>
        <translation>Impossibile riprodurre il file audio «%1». %2</translation>
    </message>
</context>
<context>
    <name>TSettings_Form</name>
    <message>
        <source>Trivolo Settings :</source>
        <translation>Impostazioni di Trivolo</translation>
    </message>
    <message>
        <source> Quiz Question and Answer File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> File delle domande e risposte del quiz:  </translation>
    </message>
    <message>
        <source>Select Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Select the Quiz Question and Answer File.</source>
        <translation>Scegliere il file delle domande e risposte del quiz.</translation>
    </message>
    <message>
        <source>Edit Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Question and Answer File.</source>
        <translation>Visualizzare o modificare il file delle domande e risposte del quiz.</translation>
    </message>
    <message>
        <source>Quiz Question and Answer File.</source>
        <translation>File delle domande e risposte del quiz.</translation>
    </message>
    <message>
        <source> Quiz Results Log File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Registro dei risultati del quiz:  </translation>
    </message>
    <message>
        <source>Select Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Select the Quiz Results Log File.</source>
        <translation>Scegliere il file del registro dei risultati del quiz.</translation>
    </message>
    <message>
        <source>View Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Results Log File.</source>
        <translation>Visualizzare o modificare il file del registro dei risultati del quiz.</translation>
    </message>
    <message>
        <source>Reset Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Reset / Erase the Quiz Results Log File.</source>
        <translation>Svuotare il file del registro dei risultati del quiz, cancellandone il contenuto.</translation>
    </message>
    <message>
        <source>Quiz Results Log File.</source>
        <translation>File del registro dei risultati del quiz.</translation>
    </message>
    <message>
        <source>Default Time in Seconds for Question Answering.</source>
        <translation>Tempo predefinito, in secondi, per rispondere a una domanda.</translation>
    </message>
    <message>
        <source>Default Answer Time Limit :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Tempo limite predefinito per risposta:</translation>
    </message>
    <message>
        <source>(0 = No Time Limit)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(0 = nessun limite)</translation>
    </message>
    <message>
        <source>Default Question Weighting / Score.</source>
        <translation>Peso o punteggio predefinito di una domanda.</translation>
    </message>
    <message>
        <source>Default Question Weighting :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Peso predefinito delle domande:</translation>
    </message>
    <message>
        <source>Number of Questions to Ask.</source>
        <translation>Numero di domande da porre.</translation>
    </message>
    <message>
        <source>Number of Questions to Ask :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Numero di domande da porre:</translation>
    </message>
    <message>
        <source>Play Sounds during Quiz</source>
        <extracomment>A fixed-size check box (401 pixels) of the settings dialog</extracomment>
        <translation>Riproduci suoni durante il quiz</translation>
    </message>
    <message>
        <source>Delay (in Milliseconds) between displaying each letter of a Question.</source>
        <translation>Ritardo (in millisecondi) tra la comparsa di una lettera della domanda e la successiva.</translation>
    </message>
    <message>
        <source>Delay Between Question Letters Display :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Ritardo tra le lettere della domanda:</translation>
    </message>
    <message>
        <source>(in Milliseconds)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(in millisecondi)</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the settings dialog; keep it short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bank and log folder:</source>
        <extracomment>The first line of a fixed-size label (172 pixels) of the settings dialog</extracomment>
        <translation>Cartella di banca e registro:</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>The first line of a fixed-size label (175 pixels) of the settings dialog</extracomment>
        <translation>File delle impostazioni:</translation>
    </message>
    <message numerus="yes">
        <source>The path of the chosen file is longer than %n character(s). Please choose a file with a shorter path.</source>
        <translation>
            <numerusform>Il percorso del file scelto è più lungo di %n carattere. Scegliere un file con un percorso più breve.</numerusform>
            <numerusform>Il percorso del file scelto è più lungo di %n caratteri. Scegliere un file con un percorso più breve.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the results log %1? Its %n result(s) will be lost.</source>
        <translation>
            <numerusform>Svuotare il registro dei risultati %1? Andrà perso %n risultato.</numerusform>
            <numerusform>Svuotare il registro dei risultati %1? Andranno persi %n risultati.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results log %1 was emptied.</source>
        <translation>Il registro dei risultati %1 è stato svuotato.</translation>
    </message>
    <message>
        <source>The results log %1 is empty.</source>
        <translation>Il registro dei risultati %1 è vuoto.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Banche delle domande (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tutti i file (%1)</translation>
    </message>
</context>
<context>
    <name>TextFileViewing</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of program names: %1 is all names but the last, separated by commas, %2 the last</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source> Please open %1 with a text editor of your choice.</source>
        <extracomment>Follows another sentence, hence the leading space; %1 is a file&apos;s full path</extracomment>
        <translation> Aprire %1 con un editor di testo a scelta.</translation>
    </message>
    <message>
        <source>No program to show text files was found: neither the desktop&apos;s opener %1 nor one of the text editors %2 is on the program search path (PATH).</source>
        <extracomment>%1 is the name of the desktop&apos;s opener program (as xdg-open), %2 a list of text editors&apos; names</extracomment>
        <translation>Non è stato trovato alcun programma per mostrare i file di testo: né il programma di apertura del desktop %1 né uno degli editor di testo %2 si trova nel percorso di ricerca dei programmi (PATH).</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener %1 could not open %2 (%3), and none of the text editors %4 is on the program search path (PATH).</source>
        <extracomment>%1 is the desktop&apos;s opener program (as xdg-open), %2 a file&apos;s full path, %3 how the opener ended (as &quot;exit status 4&quot;), %4 a list of text editors&apos; names</extracomment>
        <translation>Il programma di apertura del desktop %1 non è riuscito ad aprire %2 (%3) e nessuno degli editor di testo %4 si trova nel percorso di ricerca dei programmi (PATH).</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <extracomment>How the desktop&apos;s opener ended: %1 is its exit status, a number</extracomment>
        <translation>codice di uscita %1</translation>
    </message>
    <message>
        <source>it stopped before it had finished</source>
        <extracomment>How the desktop&apos;s opener ended</extracomment>
        <translation>si è interrotto prima di terminare</translation>
    </message>
    <message>
        <source>No Log File to View.</source>
        <extracomment>Told when the settings name no results log to show</extracomment>
        <translation>Nessun registro dei risultati da visualizzare.</translation>
    </message>
    <message>
        <source>Vornix&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <extracomment>%1 is the program&apos;s product name</extracomment>
        <translation>Il catalogo shareware di Vornix non si trova nella stessa cartella di %1.  Il file necessario «catalog.txt» era incluso nel file ZIP di distribuzione.  Estrarre il file ZIP e riprovare.</translation>
    </message>
</context>
<context>
    <name>TrivoloBankFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un valore intero valido</translation>
    </message>
    <message>
        <source>an empty answer, which a Trivolo answer line cannot hold</source>
        <translation>una risposta vuota, che una riga di risposte Trivolo non può contenere</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; holds &quot;::&quot;, which a Trivolo answer line cannot hold</source>
        <translation>la risposta «%1» contiene «::», che una riga di risposte Trivolo non può contenere</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; begins or ends with &quot;:&quot;, which a Trivolo answer line cannot hold</source>
        <translation>la risposta «%1» inizia o finisce con «:», cosa che una riga di risposte Trivolo non ammette</translation>
    </message>
    <message numerus="yes">
        <source>the question line is %n characters long; the quiz shows its first %1</source>
        <translation>
            <numerusform>la riga della domanda è lunga %n carattere; il quiz ne mostra i primi %1</numerusform>
            <numerusform>la riga della domanda è lunga %n caratteri; il quiz ne mostra i primi %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line would be %1 characters long; the quiz reads only its first %2, which leave %n answer(s)</source>
        <translation>
            <numerusform>la riga delle risposte sarebbe lunga %1 caratteri; il quiz ne legge solo i primi %2, che lasciano %n risposta</numerusform>
            <numerusform>la riga delle risposte sarebbe lunga %1 caratteri; il quiz ne legge solo i primi %2, che lasciano %n risposte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line is %1 characters long; the quiz reads only its first %2 and loses the answer(s) %3</source>
        <translation>
            <numerusform>la riga delle risposte è lunga %1 caratteri; il quiz ne legge solo i primi %2 e perde la risposta %3</numerusform>
            <numerusform>la riga delle risposte è lunga %1 caratteri; il quiz ne legge solo i primi %2 e perde le risposte %3</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be named on an &quot;I::&quot; line; the question is written without it</source>
        <translation>l&apos;immagine «%1» non può essere indicata in una riga «I::»; la domanda viene scritta senza di essa</translation>
    </message>
    <message numerus="yes">
        <source>the picture line would be %n characters long, more than the %1 the quiz reads; the question is written without its picture</source>
        <translation>
            <numerusform>la riga dell&apos;immagine sarebbe lunga %n carattere, più dei %1 che il quiz legge; la domanda viene scritta senza la sua immagine</numerusform>
            <numerusform>la riga dell&apos;immagine sarebbe lunga %n caratteri, più dei %1 che il quiz legge; la domanda viene scritta senza la sua immagine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 is neither a regular file, a FIFO nor a character device</source>
        <translation>%1 non è né un file normale, né una FIFO, né un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>%1 is a FIFO that no program reads from</source>
        <translation>%1 è una FIFO da cui nessun programma legge</translation>
    </message>
    <message>
        <source>%1: no program reads what is written</source>
        <translation>%1: nessun programma legge ciò che viene scritto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows the program in LANGUAGE (de, es, fr, it, pt_BR, or en for English) instead of the desktop&apos;s language.</source>
        <translation>Mostra il programma nella lingua LANGUAGE (de, es, fr, it, pt_BR o en per l&apos;inglese) invece che nella lingua del desktop.</translation>
    </message>
    <message>
        <source>trivolo --check FILE: checks the question bank FILE and reports its problems.</source>
        <translation>trivolo --check FILE: controlla la banca delle domande FILE e ne segnala i problemi.</translation>
    </message>
    <message>
        <source>trivolo --convert IN OUT [--to FORMAT]: converts the question bank IN to OUT.</source>
        <translation>trivolo --convert IN OUT [--to FORMAT]: converte la banca delle domande IN in OUT.</translation>
    </message>
    <message>
        <source>The format --convert writes: gift, aiken or trivolo.</source>
        <translation>Il formato scritto da --convert: gift, aiken o trivolo.</translation>
    </message>
    <message>
        <source>trivolo --edit [FILE]: opens the question bank editor on FILE, or on the bank in the settings.</source>
        <translation>trivolo --edit [FILE]: apre l&apos;editor della banca sul file FILE, o sulla banca indicata nelle impostazioni.</translation>
    </message>
    <message>
        <source>A question bank to open in the editor.</source>
        <translation>Una banca delle domande da aprire nell&apos;editor.</translation>
    </message>
    <message>
        <source>Starts the main window full screen.</source>
        <translation>Avvia la finestra principale a schermo intero.</translation>
    </message>
    <message>
        <source>Prints the results server&apos;s schema, roles&apos; rights included, as a script for psql, and exits.</source>
        <translation>Stampa lo schema del server dei risultati, permessi dei ruoli inclusi, come script per psql, ed esce.</translation>
    </message>
    <message>
        <source>Says whether this machine&apos;s quizzes reach the results server, and why not, and exits.</source>
        <translation>Indica se i quiz di questo computer raggiungono il server dei risultati, e in caso contrario perché, ed esce.</translation>
    </message>
</context>
</TS>
