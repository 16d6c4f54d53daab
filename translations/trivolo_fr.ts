<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleGauge</name>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>AdminConfig</name>
    <message>
        <source>Turned off by the administrator (%1).</source>
        <translation>Désactivé par l&apos;administrateur (%1).</translation>
    </message>
    <message>
        <source>Set by the administrator (%1); it cannot be changed here.</source>
        <translation>Défini par l&apos;administrateur (%1)&#xa0;; ce réglage ne peut pas être modifié ici.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>ce n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>&quot;[$i]&quot; fixes the whole file only before its first group</source>
        <translation>«&#xa0;[$i]&#xa0;» ne verrouille le fichier entier qu&apos;avant son premier groupe</translation>
    </message>
    <message>
        <source>not a group&apos;s name in brackets, &quot;[name]&quot; or &quot;[name][$i]&quot;</source>
        <translation>pas un nom de groupe entre crochets, «&#xa0;[nom]&#xa0;» ou «&#xa0;[nom][$i]&#xa0;»</translation>
    </message>
    <message>
        <source>neither a group, a &quot;key=value&quot; entry nor a comment</source>
        <translation>ni un groupe, ni une entrée «&#xa0;clé=valeur&#xa0;», ni un commentaire</translation>
    </message>
    <message>
        <source>not a key, &quot;key&quot; or &quot;key[$i]&quot;, before its &quot;=&quot;</source>
        <translation>pas de clé, «&#xa0;clé&#xa0;» ou «&#xa0;clé[$i]&#xa0;», avant son «&#xa0;=&#xa0;»</translation>
    </message>
    <message>
        <source>a comment after a value (a comment takes a line of its own)</source>
        <translation>un commentaire après une valeur (un commentaire occupe une ligne à lui seul)</translation>
    </message>
    <message>
        <source>a key before the first group, which belongs to no group</source>
        <translation>une clé avant le premier groupe, qui n&apos;appartient à aucun groupe</translation>
    </message>
    <message>
        <source>a key under a line that is not understood</source>
        <translation>une clé sous une ligne non comprise</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the restrictions this program knows</source>
        <translation>«&#xa0;%1&#xa0;» ne fait pas partie des restrictions que ce programme connaît</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a switch (true or false)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une valeur booléenne (true ou false)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. Every restriction is on.</source>
        <translation>Impossible de lire %1&#xa0;: %2. Toutes les restrictions s&apos;appliquent.</translation>
    </message>
    <message>
        <source>%1, line %2, not understood: %3. Every restriction is on.</source>
        <extracomment>%1 is the administrator&apos;s file, %2 a line number, %3 what is wrong with the line</extracomment>
        <translation>%1, ligne %2 non comprise&#xa0;: %3. Toutes les restrictions s&apos;appliquent.</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 cannot be read (%2).</source>
        <translation>Désactivé&#xa0;: le fichier de l&apos;administrateur %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 is not understood at line %2.</source>
        <translation>Désactivé&#xa0;: le fichier de l&apos;administrateur %1 n&apos;est pas compris à la ligne %2.</translation>
    </message>
</context>
<context>
    <name>AikenFormat</name>
    <message>
        <source>a choice line before any question line</source>
        <translation>une ligne de choix avant toute ligne de question</translation>
    </message>
    <message>
        <source>choice labels must run A, B, C...: line %1 has %2 where %3 belongs</source>
        <translation>les lettres des choix doivent se suivre A, B, C...&#xa0;: la ligne %1 porte %2 là où %3 est attendu</translation>
    </message>
    <message>
        <source>an ANSWER: line before any question line</source>
        <translation>une ligne ANSWER: avant toute ligne de question</translation>
    </message>
    <message>
        <source>a question needs at least two choices</source>
        <translation>une question demande au moins deux choix</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n réponse, plus que le quiz n&apos;en propose (%1)</numerusform>
            <numerusform>%n réponses, plus que le quiz n&apos;en propose (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; on line %2 names no choice</source>
        <translation>«&#xa0;%1&#xa0;» à la ligne %2 ne désigne aucun choix</translation>
    </message>
    <message>
        <source>question not complete: line %1 starts another before its ANSWER: line</source>
        <translation>question incomplète&#xa0;: la ligne %1 en commence une autre avant sa ligne ANSWER:</translation>
    </message>
    <message>
        <source>question not complete: the file ends before its ANSWER: line</source>
        <translation>question incomplète&#xa0;: le fichier se termine avant sa ligne ANSWER:</translation>
    </message>
    <message>
        <source>Aiken needs at least two answers</source>
        <translation>Aiken demande au moins deux réponses</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than Aiken&apos;s 26 labels</source>
        <translation>
            <numerusform>%n réponse, plus que les 26 lettres d&apos;Aiken</numerusform>
            <numerusform>%n réponses, plus que les 26 lettres d&apos;Aiken</numerusform>
        </translation>
    </message>
    <message>
        <source>a question text of fewer than two characters, which Aiken skips</source>
        <translation>un texte de question de moins de deux caractères, qu&apos;Aiken ignore</translation>
    </message>
    <message>
        <source>a question text that reads as a choice or ANSWER: line in Aiken</source>
        <translation>un texte de question qui se lit en Aiken comme une ligne de choix ou une ligne ANSWER:</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their time limit or weighting: Aiken has no place for them</source>
        <translation>
            <numerusform>%n question perd son temps imparti ou son coefficient&#xa0;: le format Aiken ne peut pas les contenir</numerusform>
            <numerusform>%n questions perdent leur temps imparti ou leur coefficient&#xa0;: le format Aiken ne peut pas les contenir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnswerChoice</name>
    <message>
        <source>%1: %2</source>
        <extracomment>Screen reader&apos;s name of an answer choice: %1 is its key (1 to 5), %2 the answer</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Press %1 or %2 to choose this answer</source>
        <extracomment>Screen reader&apos;s description of an answer choice: %1 is its number key, %2 its letter key</extracomment>
        <translation>Appuyez sur %1 ou %2 pour choisir cette réponse</translation>
    </message>
</context>
<context>
    <name>BankAutosave</name>
    <message>
        <source>The autosave folder %1 is missing, or is not a folder of the user&apos;s own that only the user can write</source>
        <translation>Le dossier de sauvegarde automatique %1 est absent, ou n&apos;est pas un dossier propre à l&apos;utilisateur dans lequel lui seul peut écrire</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem in a compiler-style line &quot;FILE:LINE: error: ...&quot;.</extracomment>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>question skipped: %1</source>
        <translation>question ignorée&#xa0;: %1</translation>
    </message>
    <message>
        <source>the time limit %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>le temps imparti %1 ne garde que ses 8 bits de poids faible&#xa0;: la question reçoit %2</translation>
    </message>
    <message>
        <source>the weighting %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>le coefficient %1 ne garde que ses 8 bits de poids faible&#xa0;: la question reçoit %2</translation>
    </message>
    <message numerus="yes">
        <source>the line is %n characters long; only its first %1 are read</source>
        <translation>
            <numerusform>la ligne compte %n caractère&#xa0;; seuls les %1 premiers sont lus</numerusform>
            <numerusform>la ligne compte %n caractères&#xa0;; seuls les %1 premiers sont lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answer(s); with fewer than two there is nothing to choose</source>
        <translation>
            <numerusform>la ligne de réponses contient %n réponse&#xa0;; avec moins de deux, il n&apos;y a rien à choisir</numerusform>
            <numerusform>la ligne de réponses contient %n réponses&#xa0;; avec moins de deux, il n&apos;y a rien à choisir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answers; only the first %1 are offered</source>
        <translation>
            <numerusform>la ligne de réponses contient %n réponse&#xa0;; seules les %1 premières sont proposées</numerusform>
            <numerusform>la ligne de réponses contient %n réponses&#xa0;; seules les %1 premières sont proposées</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not at the start of the line; the line is ignored</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas au début de la ligne&#xa0;; la ligne est ignorée</translation>
    </message>
    <message numerus="yes">
        <source>a NUL byte ends the bank here: the last %1 byte(s) of the file, from the NUL byte on, are not read</source>
        <translation>
            <numerusform>un octet NUL termine la banque ici&#xa0;: le dernier octet du fichier (%1), à partir de l&apos;octet NUL, n&apos;est pas lu</numerusform>
            <numerusform>un octet NUL termine la banque ici&#xa0;: les %1 derniers octets du fichier, à partir de l&apos;octet NUL, ne sont pas lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: Aiken has no place for it</source>
        <translation>
            <numerusform>%n question perd son commentaire&#xa0;: le format Aiken ne peut pas le contenir</numerusform>
            <numerusform>%n questions perdent leur commentaire&#xa0;: le format Aiken ne peut pas le contenir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: a Trivolo bank has no place for it</source>
        <translation>
            <numerusform>%n question perd son commentaire&#xa0;: une banque Trivolo ne peut pas le contenir</numerusform>
            <numerusform>%n questions perdent leur commentaire&#xa0;: une banque Trivolo ne peut pas le contenir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their picture: Aiken has no place for it</source>
        <translation>
            <numerusform>%n question perd son image&#xa0;: le format Aiken ne peut pas la contenir</numerusform>
            <numerusform>%n questions perdent leur image&#xa0;: le format Aiken ne peut pas la contenir</numerusform>
        </translation>
    </message>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Erreur&#xa0;: aucune question n&apos;a été trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>%1: error: Cannot open file %1</source>
        <translation>%1: erreur: Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: erreur: %2</translation>
    </message>
    <message>
        <source>%1: error: Cannot read file %1</source>
        <translation>%1: erreur: Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>Start Quiz can use it</source>
        <translation>le bouton «&#xa0;Démarrer&#xa0;» peut l&apos;utiliser</translation>
    </message>
    <message>
        <source>Start Quiz asks the questions without the pictures that cannot be shown</source>
        <translation>le bouton «&#xa0;Démarrer&#xa0;» pose les questions sans les images qui ne peuvent pas être affichées</translation>
    </message>
    <message>
        <source>Start Quiz would refuse it</source>
        <translation>le bouton «&#xa0;Démarrer&#xa0;» la refuserait</translation>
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
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>the pictures are named from the folder of %1; copy them beside %2</source>
        <translation>les images sont désignées depuis le dossier de %1&#xa0;; copiez-les à côté de %2</translation>
    </message>
    <message>
        <source>%1: no question could be converted; %2 not written</source>
        <translation>%1: aucune question n&apos;a pu être convertie&#xa0;; %2 n&apos;est pas écrit</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>%1: error: cannot write the file: %2</source>
        <translation>%1: erreur: impossible d&apos;écrire le fichier&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the file holds %n bytes; Start Quiz reads a bank of at most %2</source>
        <translation>
            <numerusform>%1: avertissement: le fichier contient %n octet&#xa0;; le bouton «&#xa0;Démarrer&#xa0;» lit une banque d&apos;au plus %2 octets</numerusform>
            <numerusform>%1: avertissement: le fichier contient %n octets&#xa0;; le bouton «&#xa0;Démarrer&#xa0;» lit une banque d&apos;au plus %2 octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>The questions of a bank that were skipped, in the summaries (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n bytes; Start Quiz refuses it with &quot;Text greater than 32K&quot;</source>
        <translation>
            <numerusform>le fichier contient plus de %n octet&#xa0;; le bouton «&#xa0;Démarrer&#xa0;» le refuse avec «&#xa0;Texte supérieur à 32&#xa0;Ko&#xa0;»</numerusform>
            <numerusform>le fichier contient plus de %n octets&#xa0;; le bouton «&#xa0;Démarrer&#xa0;» le refuse avec «&#xa0;Texte supérieur à 32&#xa0;Ko&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 bank, %3, %4, %5, %6: %7</source>
        <extracomment>The checker&apos;s summary: file, format, the counts of questions, skipped questions, errors and warnings, then the verdict.</extracomment>
        <translation>%1: banque %2, %3, %4, %5, %6&#xa0;: %7</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) converted from %2 to %3, %4</source>
        <extracomment>%4 is the count of skipped questions (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%1: %n question convertie de %2 en %3, %4</numerusform>
            <numerusform>%1: %n questions converties de %2 en %3, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankCommands</name>
    <message>
        <source>usage: trivolo --convert IN OUT [--to gift|aiken|trivolo]
       trivolo --check FILE</source>
        <extracomment>The bank tools&apos; usage: the program&apos;s name, the option names and the format names stay as they are; IN, OUT and FILE may be translated.</extracomment>
        <translation>usage&#xa0;: trivolo --convert IN OUT [--to gift|aiken|trivolo]
        trivolo --check FILE</translation>
    </message>
    <message>
        <source>--check and --convert cannot be used together</source>
        <translation>--check et --convert ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; for --to</source>
        <translation>format «&#xa0;%1&#xa0;» inconnu pour --to</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>--check takes one file</source>
        <translation>--check prend un seul fichier</translation>
    </message>
    <message>
        <source>--convert takes an input and an output file</source>
        <translation>--convert prend un fichier d&apos;entrée et un fichier de sortie</translation>
    </message>
</context>
<context>
    <name>BankDocument</name>
    <message>
        <source>Edit Question</source>
        <translation>la modification de la question</translation>
    </message>
    <message>
        <source>Edit Answers</source>
        <translation>la modification des réponses</translation>
    </message>
    <message>
        <source>Edit Answer %1</source>
        <translation>la modification de la réponse %1</translation>
    </message>
    <message>
        <source>Set Right Answer</source>
        <translation>le choix de la bonne réponse</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>la modification du temps imparti</translation>
    </message>
    <message>
        <source>Set Weighting</source>
        <translation>la modification du coefficient</translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation>la modification du commentaire</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>l&apos;ajout d&apos;une question</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>la duplication de la question</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>la suppression de la question</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>le déplacement vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>le déplacement vers le bas</translation>
    </message>
    <message>
        <source>Move Question</source>
        <translation>le déplacement de la question</translation>
    </message>
    <message>
        <source>The bank has no file name yet</source>
        <translation>La banque n&apos;a pas encore de nom de fichier</translation>
    </message>
    <message>
        <source>An edited line holds a character that the Windows-1252 code page lacks</source>
        <translation>Une ligne modifiée contient un caractère absent de la page de codes Windows-1252</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>%1 is too large for a question bank</source>
        <translation>%1 est trop volumineux pour une banque de questions</translation>
    </message>
    <message numerus="yes">
        <source>%n comment line(s) of the file are not written again</source>
        <translation>
            <numerusform>%n ligne de commentaire du fichier n&apos;est pas réécrite</numerusform>
            <numerusform>%n lignes de commentaire du fichier ne sont pas réécrites</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Feedback of Answer %1</source>
        <translation>la modification du commentaire de la réponse %1</translation>
    </message>
    <message>
        <source>Set Picture</source>
        <translation>le choix de l&apos;image</translation>
    </message>
    <message>
        <source>Edit Alternative Text</source>
        <translation>la modification du texte alternatif</translation>
    </message>
</context>
<context>
    <name>BankEditing</name>
    <message>
        <source>The question bank editor cannot be opened. %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;éditeur de banque de questions. %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened in the question bank editor. %2</source>
        <extracomment>%1 is the question bank, %2 why it is not opened (the administrator&apos;s file)</extracomment>
        <translation>Impossible d&apos;ouvrir %1 dans l&apos;éditeur de banque de questions. %2</translation>
    </message>
</context>
<context>
    <name>BankEditorWindow</name>
    <message>
        <source>Question Bank Editor</source>
        <translation>Éditeur de banque de questions</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Question&#xa0;:</translation>
    </message>
    <message>
        <source>Question line length</source>
        <translation>Longueur de la ligne de question</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Answer &amp;1 (right):</source>
        <translation>Réponse &amp;1 (bonne)&#xa0;:</translation>
    </message>
    <message>
        <source>Answer &amp;%1:</source>
        <translation>Réponse &amp;%1&#xa0;:</translation>
    </message>
    <message>
        <source>Answer line length</source>
        <translation>Longueur de la ligne de réponses</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Ri&amp;ght answer:</source>
        <translation>&amp;Bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Temps imparti</translation>
    </message>
    <message>
        <source> s</source>
        <translation>&#xa0;s</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Temps imparti&#xa0;:</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>&amp;Weighting:</source>
        <translation>&amp;Coefficient&#xa0;:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>&amp;Feedback:</source>
        <translation>Co&amp;mmentaire&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>&amp;Problèmes&#xa0;:</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Ajouter une question</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>A&amp;jouter une question</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>Dupliquer la question</translation>
    </message>
    <message>
        <source>D&amp;uplicate Question</source>
        <translation>&amp;Dupliquer la question</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Supprimer la question</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Supprimer &amp;la question</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>Try Question</source>
        <translation>Tester la question</translation>
    </message>
    <message>
        <source>&amp;Try Question</source>
        <translation>Tester la q&amp;uestion</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir la banque de questions %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Changes to %1 from %2 were not saved. Restore them?</source>
        <translation>Des modifications de %1 datant du %2 n&apos;ont pas été enregistrées. Les restaurer&#xa0;?</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1 s)</source>
        <translation>De la banque (%1&#xa0;s)</translation>
    </message>
    <message>
        <source>Default (%1 s)</source>
        <translation>Par défaut (%1&#xa0;s)</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1)</source>
        <translation>De la banque (%1)</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Par défaut (%1)</translation>
    </message>
    <message>
        <source>New bank</source>
        <translation>Nouvelle banque</translation>
    </message>
    <message>
        <source>%1[*] - Question Bank Editor</source>
        <translation>%1[*] - Éditeur de banque de questions</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Ligne %1&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No problems: Start Quiz can use the bank.</source>
        <translation>Aucun problème&#xa0;: le bouton «&#xa0;Démarrer&#xa0;» accepte la banque.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>An edited line holds a character that the bank&apos;s code page (Windows-1252) lacks. Save the bank as UTF-8?</source>
        <translation>Une ligne modifiée contient un caractère absent de la page de codes de la banque (Windows-1252). Enregistrer la banque en UTF-8&#xa0;?</translation>
    </message>
    <message>
        <source>The question bank %1 was not saved: %2</source>
        <translation>La banque de questions %1 n&apos;a pas été enregistrée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save Question Bank As</source>
        <translation>Enregistrer la banque de questions sous</translation>
    </message>
    <message numerus="yes">
        <source>A %1 bank cannot hold all of this bank (%n problem(s)):
%2
Save it anyway?</source>
        <translation>
            <numerusform>Une banque %1 ne peut pas contenir toute cette banque (%n problème)&#xa0;:
%2
Enregistrer quand même&#xa0;?</numerusform>
            <numerusform>Une banque %1 ne peut pas contenir toute cette banque (%n problèmes)&#xa0;:
%2
Enregistrer quand même&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The question bank %1 has unsaved changes. Save them?</source>
        <translation>La banque de questions %1 contient des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(nouvelle)</translation>
    </message>
    <message>
        <source>New question?</source>
        <translation>Nouvelle question&#xa0;?</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>«&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Banques de questions (%1)</translation>
    </message>
    <message>
        <source>Trivolo banks (%1)</source>
        <translation>Banques Trivolo (%1)</translation>
    </message>
    <message>
        <source>GIFT banks (%1)</source>
        <translation>Banques GIFT (%1)</translation>
    </message>
    <message>
        <source>Aiken banks (%1)</source>
        <translation>Banques Aiken (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: error: ...&quot;</extracomment>
        <translation>erreur</translation>
    </message>
    <message>
        <source>question skipped</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: question skipped: ...&quot;</extracomment>
        <translation>question ignorée</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: warning: ...&quot;</extracomment>
        <translation>avertissement</translation>
    </message>
    <message numerus="yes">
        <source>Question line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Ligne de question&#xa0;: %1 sur %n caractère</numerusform>
            <numerusform>Ligne de question&#xa0;: %1 sur %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Ligne de réponses&#xa0;: %1 sur %n caractère</numerusform>
            <numerusform>Ligne de réponses&#xa0;: %1 sur %n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving writes %1 again as a %2 bank, which leaves out %n thing(s) of it:
%3
Save it anyway?</source>
        <translation>
            <numerusform>L&apos;enregistrement réécrit %1 en banque %2, ce qui en omet %n élément&#xa0;:
%3
Enregistrer quand même&#xa0;?</numerusform>
            <numerusform>L&apos;enregistrement réécrit %1 en banque %2, ce qui en omet %n éléments&#xa0;:
%3
Enregistrer quand même&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Feedback on answer %1</source>
        <translation>Commentaire sur la réponse %1</translation>
    </message>
    <message>
        <source>Feedback on the question as a whole</source>
        <translation>Commentaire sur l&apos;ensemble de la question</translation>
    </message>
    <message>
        <source>a new bank</source>
        <translation>la nouvelle banque</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>A picture file in the bank&apos;s folder, named from that folder</source>
        <translation>Un fichier image du dossier de la banque, désigné par son chemin depuis ce dossier</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Parcour&amp;ir...</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <source>Pi&amp;cture:</source>
        <translation>Ima&amp;ge&#xa0;:</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Texte alternatif</translation>
    </message>
    <message>
        <source>What a screen reader says for the picture</source>
        <translation>Ce que le lecteur d&apos;écran énonce pour l&apos;image</translation>
    </message>
    <message>
        <source>Alternati&amp;ve text:</source>
        <translation>Texte alternati&amp;f&#xa0;:</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Not shown: %1</source>
        <translation>Non affichée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save the bank first: a picture is named from the bank&apos;s folder.</source>
        <translation>Enregistrez d&apos;abord la banque&#xa0;: une image est désignée par son chemin depuis le dossier de la banque.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>%1. A question&apos;s picture is a PNG, JPEG, GIF or WebP file in the bank&apos;s folder %2 or a folder inside it.</source>
        <translation>%1. L&apos;image d&apos;une question est un fichier PNG, JPEG, GIF ou WebP situé dans le dossier de la banque %2 ou dans l&apos;un de ses sous-dossiers.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The unsaved changes from %1 are kept: opening the bank again offers them.</source>
        <translation>Les modifications non enregistrées du %1 sont conservées&#xa0;: elles seront proposées à la prochaine ouverture de la banque.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>&amp;Conserver pour plus tard</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 is no longer on disk (moved or deleted). Save writes it again.</source>
        <translation>%1 n&apos;est plus sur le disque (déplacé ou supprimé). L&apos;enregistrement le réécrira.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been loaded again.</source>
        <translation>%1 a été modifié sur le disque et a été rechargé.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program. Your changes are kept; saving asks whether to load the file again, overwrite it or save your changes under another name.</source>
        <translation>%1 a été modifié sur le disque par un autre programme. Vos modifications sont conservées&#xa0;; l&apos;enregistrement vous demandera s&apos;il faut recharger le fichier, l&apos;écraser ou enregistrer vos modifications sous un autre nom.</translation>
    </message>
    <message>
        <source>The question bank %1 was changed on disk after the editor read it, by another program or another editor. Reload it (your changes are lost), overwrite it (the changes on disk are lost), or save your changes under another name?</source>
        <translation>La banque de questions %1 a été modifiée sur le disque après sa lecture par l&apos;éditeur, par un autre programme ou un autre éditeur. La recharger (vos modifications sont perdues), l&apos;écraser (les modifications sur le disque sont perdues) ou enregistrer vos modifications sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source>The changes were not autosaved: %1</source>
        <translation>Les modifications n&apos;ont pas été sauvegardées automatiquement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the bank were skipped:</source>
        <translation>
            <numerusform>%n question de la banque a été ignorée&#xa0;:</numerusform>
            <numerusform>%n questions de la banque ont été ignorées&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s) on the bank:</source>
        <translation>
            <numerusform>%n avertissement sur la banque&#xa0;:</numerusform>
            <numerusform>%n avertissements sur la banque&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankLoad</name>
    <message>
        <source>question %1: %2; it is asked without its picture</source>
        <translation>question %1&#xa0;: %2&#xa0;; elle est posée sans son image</translation>
    </message>
</context>
<context>
    <name>BankQuestionTableModel</name>
    <message>
        <source>&quot;%1&quot;?</source>
        <extracomment>A time limit in the editor&apos;s table that is not a number: the text as the bank has it.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No time limit, in the editor&apos;s table.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 s (bank)</source>
        <translation>%1&#xa0;s (banque)</translation>
    </message>
    <message>
        <source>none (default)</source>
        <translation>aucun (par défaut)</translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation>%1&#xa0;s (par défaut)</translation>
    </message>
    <message>
        <source>%1 (bank)</source>
        <translation>%1 (banque)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the questions&apos; numbers in the editor&apos;s table.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Temps imparti</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
</context>
<context>
    <name>BankText</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>Text greater than 32K</source>
        <translation>Texte supérieur à 32&#xa0;Ko</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop quiz program: questions drawn at random from a plain-text question bank, scored, and logged.</source>
        <translation>Un programme de quiz pour le bureau&#xa0;: des questions tirées au hasard d&apos;une banque de questions en texte brut, notées et consignées dans un journal.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>CountdownFigures</name>
    <message>
        <source>Seconds left</source>
        <extracomment>Screen reader&apos;s name of the figures beside the countdown bar</extracomment>
        <translation>Secondes restantes</translation>
    </message>
</context>
<context>
    <name>CountdownMilestones</name>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken by the screen reader when a question&apos;s time has run out</extracomment>
        <translation>Temps écoulé</translation>
    </message>
    <message numerus="yes">
        <source>Half time: %n second(s) left</source>
        <extracomment>Spoken by the screen reader when half of a question&apos;s time is gone</extracomment>
        <translation>
            <numerusform>Moitié du temps écoulée&#xa0;: %n seconde restante</numerusform>
            <numerusform>Moitié du temps écoulée&#xa0;: %n secondes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <extracomment>Spoken by the screen reader as a question&apos;s time runs out</extracomment>
        <translation>
            <numerusform>%n seconde restante</numerusform>
            <numerusform>%n secondes restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CuePlayerLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the sound module&apos;s file path</extracomment>
        <translation>%1 provient d&apos;une autre version du programme</translation>
    </message>
    <message>
        <source>The sound module %1 is missing; install the program again to play sounds.</source>
        <extracomment>%1 is the sound module&apos;s file name</extracomment>
        <translation>Le module audio %1 est absent&#xa0;; réinstallez le programme pour émettre des sons.</translation>
    </message>
    <message>
        <source>The sound module could not be opened (%1); install the program again to play sounds.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>Le module audio n&apos;a pas pu être ouvert (%1)&#xa0;; réinstallez le programme pour émettre des sons.</translation>
    </message>
    <message>
        <source>The sound player could not be started.</source>
        <translation>Le lecteur audio n&apos;a pas pu être démarré.</translation>
    </message>
</context>
<context>
    <name>CueStream</name>
    <message>
        <source>It is not a wave file.</source>
        <translation>Ce n&apos;est pas un fichier WAV.</translation>
    </message>
    <message>
        <source>It has no sound channels.</source>
        <translation>Il n&apos;a aucun canal audio.</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Comma-separated files (%1)</source>
        <translation>Fichiers séparés par des virgules (%1)</translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation>Fichiers PDF (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>%1 is a FIFO, not a regular file</source>
        <translation>%1 est une FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a file, not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (line %2)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide (ligne %2)</translation>
    </message>
    <message>
        <source>an empty answer</source>
        <extracomment>Why a question is skipped; completes &quot;question skipped: &quot;.</extracomment>
        <translation>une réponse vide</translation>
    </message>
    <message>
        <source>no answer is fully right (partial credit counts as wrong)</source>
        <translation>aucune réponse n&apos;est entièrement juste (une réponse partiellement juste compte comme fausse)</translation>
    </message>
    <message>
        <source>no answer is marked right (=)</source>
        <translation>aucune réponse n&apos;est marquée juste (=)</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>plusieurs bonnes réponses</translation>
    </message>
    <message>
        <source>fewer than two answers</source>
        <translation>moins de deux réponses</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n réponse, plus que le quiz n&apos;en propose (%1)</numerusform>
            <numerusform>%n réponses, plus que le quiz n&apos;en propose (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the question stands right under the &quot;$CATEGORY:&quot; line %1 with no blank line between, so it is read as part of that line (the platforms drop it too)</source>
        <translation>la question suit directement la ligne «&#xa0;$CATEGORY:&#xa0;» %1, sans ligne vide entre les deux&#xa0;; elle est donc lue comme faisant partie de cette ligne (les plateformes l&apos;abandonnent aussi)</translation>
    </message>
    <message>
        <source>a description (no answer block)</source>
        <translation>une description (pas de bloc de réponses)</translation>
    </message>
    <message>
        <source>the answer block has no closing &quot;}&quot;</source>
        <translation>le bloc de réponses n&apos;a pas d&apos;accolade fermante «&#xa0;}&#xa0;»</translation>
    </message>
    <message>
        <source>more than one answer block</source>
        <translation>plus d&apos;un bloc de réponses</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>une question à développement</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>une question numérique</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>une question d&apos;appariement</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>une question à réponse courte</translation>
    </message>
    <message>
        <source>the question has no text to show</source>
        <translation>la question n&apos;a aucun texte à afficher</translation>
    </message>
    <message numerus="yes">
        <source>the question holds %n pictures; the quiz shows the first, &quot;%1&quot;</source>
        <translation>
            <numerusform>la question contient %n image&#xa0;; le quiz affiche la première, «&#xa0;%1&#xa0;»</numerusform>
            <numerusform>la question contient %n images&#xa0;; le quiz affiche la première, «&#xa0;%1&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>fewer than two answers, which GIFT reads as another kind of question</source>
        <translation>moins de deux réponses, ce que GIFT lit comme un autre type de question</translation>
    </message>
</context>
<context>
    <name>InOutError</name>
    <message>
        <source>File access denied: %1 is locked by another program</source>
        <translation>Accès au fichier refusé&#xa0;: %1 est verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>File access denied: %1 cannot be locked, its file system does not support file locks</source>
        <translation>Accès au fichier refusé&#xa0;: %1 ne peut pas être verrouillé, son système de fichiers ne prend pas en charge les verrous de fichier</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Lecteur non valide</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>Your surname</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s surname box</extracomment>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your first name; Enter starts the quiz</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s first name box</extracomment>
        <translation>Votre prénom&#xa0;; Entrée démarre le quiz</translation>
    </message>
    <message>
        <source>The question on show of the questions asked</source>
        <extracomment>Screen reader&apos;s description of the box showing the question&apos;s number, as &quot; 3 / 5&quot;</extracomment>
        <translation>Le numéro de la question affichée sur le nombre de questions posées</translation>
    </message>
    <message>
        <source>The points scored so far and their percentage</source>
        <extracomment>Screen reader&apos;s description of the box showing the score</extracomment>
        <translation>Les points obtenus jusqu&apos;ici et leur pourcentage</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Screen reader&apos;s description of the area showing the question&apos;s text</extracomment>
        <translation>Question</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;Non</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Title of a message box that asks Yes or No</extracomment>
        <translation>Question</translation>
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
        <translation>Impossible de créer le dossier des quiz en attente du serveur de résultats&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot keep the quiz for the results server in %1: %2</source>
        <translation>Impossible de conserver le quiz pour le serveur de résultats dans %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) waiting for the server</source>
        <translation>
            <numerusform>%n quiz en attente du serveur</numerusform>
            <numerusform>%n quiz en attente du serveur</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the outbox never follows</source>
        <translation>c&apos;est un lien symbolique, que la boîte d&apos;envoi ne suit jamais</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than the %1 MB a quiz&apos;s record may be</source>
        <extracomment>%1 is a size in MB</extracomment>
        <translation>il dépasse les %1&#xa0;Mo que peut occuper un quiz enregistré</translation>
    </message>
    <message>
        <source>The results server has the quiz in %1, but the file could not be removed from the outbox: %2</source>
        <extracomment>%1 is the outbox&apos;s file, %2 why it could not be removed</extracomment>
        <translation>Le serveur de résultats a bien reçu le quiz du fichier %1, mais ce fichier n&apos;a pas pu être retiré de la boîte d&apos;envoi&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n only in memory</source>
        <extracomment>%1 is &quot;N quizzes waiting for the server&quot;</extracomment>
        <translation>
            <numerusform>%1, dont %n uniquement en mémoire</numerusform>
            <numerusform>%1, dont %n uniquement en mémoire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) set aside</source>
        <translation>
            <numerusform>%n quiz mis de côté</numerusform>
            <numerusform>%n quiz mis de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The outbox %1 cannot keep %n quiz(zes): they are lost if the program ends before the server has them.</source>
        <extracomment>%1 is the outbox&apos;s folder</extracomment>
        <translation>
            <numerusform>La boîte d&apos;envoi %1 ne peut pas conserver %n quiz&#xa0;: il sera perdu si le programme se termine avant que le serveur ne l&apos;ait reçu.</numerusform>
            <numerusform>La boîte d&apos;envoi %1 ne peut pas conserver %n quiz&#xa0;: ils seront perdus si le programme se termine avant que le serveur ne les ait reçus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside in %1, as the server cannot take them as they are:</source>
        <extracomment>%1 is the folder of the quizzes set aside</extracomment>
        <translation>Mis de côté dans %1, car le serveur ne peut pas les accepter tels quels&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file of a quiz set aside, %2 why</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PictureDecoding</name>
    <message>
        <source>is %1 x %2 pixels, larger than %3 x %3</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;; %1 x %2 is the picture&apos;s size, %3 x %3 the largest allowed</extracomment>
        <translation>mesure %1 x %2 pixels, plus que %3 x %3</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture that can be read</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;</extracomment>
        <translation>n&apos;est pas une image PNG, JPEG, GIF ou WebP lisible</translation>
    </message>
    <message>
        <source>cannot be decoded (%1)</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;; %1 is the image reader&apos;s own reason</extracomment>
        <translation>ne peut pas être décodée (%1)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>names no file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>contient un caractère NUL</translation>
    </message>
    <message>
        <source>is a URL, not a file beside the bank</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>est une URL, pas un fichier à côté de la banque</translation>
    </message>
    <message>
        <source>is an absolute path, not one relative to the bank&apos;s folder</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>est un chemin absolu, pas un chemin relatif au dossier de la banque</translation>
    </message>
    <message>
        <source>leaves the bank&apos;s folder (&quot;..&quot;)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>sort du dossier de la banque («&#xa0;..&#xa0;»)</translation>
    </message>
    <message>
        <source>names the bank&apos;s folder, not a file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>désigne le dossier de la banque, pas un fichier</translation>
    </message>
    <message>
        <source>is missing: the bank&apos;s folder cannot be found</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>est absente&#xa0;: le dossier de la banque est introuvable</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>est un lien symbolique qui ne mène nulle part</translation>
    </message>
    <message>
        <source>is missing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>est absente</translation>
    </message>
    <message>
        <source>leads outside the bank&apos;s folder (a symbolic link)</source>
        <translation>mène hors du dossier de la banque (un lien symbolique)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>ne peut pas être lue</translation>
    </message>
    <message>
        <source>is a folder, not a picture file</source>
        <translation>est un dossier, pas un fichier d&apos;image</translation>
    </message>
    <message>
        <source>is not a regular file (a device or a FIFO)</source>
        <translation>n&apos;est pas un fichier ordinaire (un périphérique ou une FIFO)</translation>
    </message>
    <message numerus="yes">
        <source>is larger than 10 MB (%1 bytes)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>
            <numerusform>dépasse 10&#xa0;Mo (%1 octet)</numerusform>
            <numerusform>dépasse 10&#xa0;Mo (%1 octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>is larger than 10 MB</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>dépasse 10&#xa0;Mo</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>n&apos;est pas une image PNG, JPEG, GIF ou WebP</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 what is wrong with it (&quot;is missing&quot;, &quot;cannot be read&quot;, ...).</extracomment>
        <translation>l&apos;image «&#xa0;%1&#xa0;» %2</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>Click the picture or press P to see it full size.</source>
        <extracomment>Screen reader&apos;s description of a question&apos;s picture; P is the key that opens it full size</extracomment>
        <translation>Cliquez sur l&apos;image ou appuyez sur P pour l&apos;afficher en taille réelle.</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Picture: %1</source>
        <translation>Image&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreviewLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the print module&apos;s file path</extracomment>
        <translation>%1 provient d&apos;une autre version du programme</translation>
    </message>
    <message>
        <source>The print module %1 is missing (looked for as %2); install the program again to print.</source>
        <extracomment>%1 is the print module&apos;s file name, %2 the paths looked at, separated by semicolons</extracomment>
        <translation>Le module d&apos;impression %1 est absent (cherché sous %2)&#xa0;; réinstallez le programme pour imprimer.</translation>
    </message>
    <message>
        <source>The print module could not be opened (%1); install the program again to print.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>Le module d&apos;impression n&apos;a pas pu être ouvert (%1)&#xa0;; réinstallez le programme pour imprimer.</translation>
    </message>
    <message>
        <source>The print preview could not be shown.</source>
        <translation>L&apos;aperçu avant impression n&apos;a pas pu être affiché.</translation>
    </message>
</context>
<context>
    <name>PrintedReports</name>
    <message>
        <source>No quizzes to count.</source>
        <translation>Aucun quiz à compter.</translation>
    </message>
    <message>
        <source>Quizzes: %1</source>
        <extracomment>The number of quizzes the figures are of</extracomment>
        <translation>Quiz&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mean: %1    Median: %2</source>
        <translation>Moyenne&#xa0;: %1    Médiane&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>A band of scores: the quizzes scoring at least this percentage</extracomment>
        <translation>%1&#xa0;% ou plus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A band of scores and the share of the quizzes in it, e.g. &quot;85 % or more: 40.0 %&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The title of the printed results report</extracomment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The title of the printed report on the questions of a bank</extracomment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Banque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Review of the quiz</source>
        <extracomment>The title of the printed review of one candidate&apos;s quiz</extracomment>
        <translation>Récapitulatif du quiz</translation>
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
        <translation>Impossible de lire le fichier son «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>mono</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;</extracomment>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;</extracomment>
        <translation>stéréo</translation>
    </message>
    <message>
        <source>%1-channel</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;; %1 is the number of channels</extracomment>
        <translation>à %1 canaux</translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation>La sortie audio n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The sound output failed while playing.</source>
        <translation>La sortie audio a échoué pendant la lecture.</translation>
    </message>
    <message>
        <source>The sound output cannot play %1 sound at %2 Hz.</source>
        <extracomment>%1 is &quot;mono&quot;, &quot;stereo&quot; or &quot;5-channel&quot;, %2 the sampling rate</extracomment>
        <translation>La sortie audio ne peut pas lire un son %1 à %2&#xa0;Hz.</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Erreur&#xa0;: aucune question n&apos;a été trouvée&#xa0;!</translation>
    </message>
    <message>
        <source>Error : The Number of Questions (%1) is different to the number of sets of Answers (%2) !!</source>
        <translation>Erreur&#xa0;: le nombre de questions (%1) diffère du nombre de séries de réponses (%2)&#xa0;!!</translation>
    </message>
</context>
<context>
    <name>QuestionPictureArea</name>
    <message>
        <source>Question %1: the picture &quot;%2&quot; %3.</source>
        <extracomment>%1 is the question&apos;s number, %2 the picture&apos;s file name, %3 why it cannot be shown (as &quot;is missing&quot;)</extracomment>
        <translation>Question %1&#xa0;: l&apos;image «&#xa0;%2&#xa0;» %3.</translation>
    </message>
</context>
<context>
    <name>QuestionStatistics</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the bank</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Posée</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Taux de réussite</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Temps moyen (s)</translation>
    </message>
    <message>
        <source>Wrong answer chosen most</source>
        <translation>Mauvaise réponse la plus choisie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>most got it wrong</source>
        <translation>la plupart se sont trompés</translation>
    </message>
    <message>
        <source>better candidates got it wrong more</source>
        <translation>les meilleurs candidats se trompent davantage</translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <extracomment>A wrong answer and the number of times it was chosen, e.g. &quot;Paris (3×)&quot;</extracomment>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossible d&apos;écrire dans %1 (%2)</translation>
    </message>
</context>
<context>
    <name>QuestionStatisticsModel</name>
    <message>
        <source>The share answered right</source>
        <translation>La part de bonnes réponses</translation>
    </message>
    <message>
        <source>How well the question tells stronger candidates from weaker ones: the correlation of its score with the rest of the quiz (-1 to 1)</source>
        <translation>Dans quelle mesure la question distingue les candidats les plus forts des plus faibles&#xa0;: la corrélation de son score avec le reste du quiz (de -1 à 1)</translation>
    </message>
</context>
<context>
    <name>QuestionTrial</name>
    <message numerus="yes">
        <source>The quiz reads 255 characters of a line: the last %n letter(s) of the question are not shown.</source>
        <translation>
            <numerusform>Le quiz ne lit que 255 caractères par ligne&#xa0;: %n lettre à la fin de la question n&apos;est pas affichée.</numerusform>
            <numerusform>Le quiz ne lit que 255 caractères par ligne&#xa0;: %n lettres à la fin de la question ne sont pas affichées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The quiz reads 255 characters of a line: %1 is not offered whole.</source>
        <translation>Le quiz ne lit que 255 caractères par ligne&#xa0;: %1 n&apos;est pas proposé en entier.</translation>
    </message>
    <message>
        <source>No question is selected.</source>
        <translation>Aucune question n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <source>The quiz skips this question: %1</source>
        <translation>Le quiz ignore cette question&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start Quiz refuses the bank: %1</source>
        <translation>Le bouton «&#xa0;Démarrer&#xa0;» refuse la banque&#xa0;: %1</translation>
    </message>
    <message>
        <source>The quiz finds no answer line for this question.</source>
        <translation>Le quiz ne trouve aucune ligne des réponses pour cette question.</translation>
    </message>
    <message>
        <source>The quiz finds no answer to offer.</source>
        <translation>Le quiz ne trouve aucune réponse à proposer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An answer quoted in the trial&apos;s notes: the language&apos;s own quotation marks around %1</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>QuestionTrialWindow</name>
    <message>
        <source>Question : </source>
        <translation>Question&#xa0;: </translation>
    </message>
    <message>
        <source>Question as shown</source>
        <translation>La question telle qu&apos;elle s&apos;affiche</translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <translation>Choisissez votre réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Try Question %1</source>
        <translation>Tester la question %1</translation>
    </message>
    <message>
        <source>Time limit %1 s, weighting %2.</source>
        <translation>Temps imparti&#xa0;: %1&#xa0;s&#xa0;; coefficient&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No time limit, weighting %1.</source>
        <translation>Sans temps imparti&#xa0;; coefficient&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The right answer, &quot;%1&quot;, is on choice %2 this time.</source>
        <translation>Cette fois, la bonne réponse, «&#xa0;%1&#xa0;», est au choix %2.</translation>
    </message>
</context>
<context>
    <name>QuestionsView</name>
    <message>
        <source>&amp;Bank:</source>
        <translation>&amp;Banque&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <translation>Fi&amp;ltre&#xa0;:</translation>
    </message>
    <message>
        <source>Question text</source>
        <translation>Texte de la question</translation>
    </message>
    <message>
        <source>Questions of the bank</source>
        <translation>Questions de la banque</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers file</source>
        <translation>Mémoire insuffisante pour lire le fichier des réponses</translation>
    </message>
    <message>
        <source>The answers file could not be read: %1.</source>
        <translation>Le fichier des réponses n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings, so no answers are recorded.</source>
        <translation>Aucun journal des résultats n&apos;est défini dans Fichier &gt; Paramètres&#xa0;; aucune réponse n&apos;est donc enregistrée.</translation>
    </message>
    <message>
        <source>The answers file %1 does not exist yet: no quiz has been recorded.</source>
        <translation>Le fichier des réponses %1 n&apos;existe pas encore&#xa0;: aucun quiz n&apos;a été enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of %1 could not be read.</source>
        <translation>
            <numerusform>%n enregistrement de %1 n&apos;a pas pu être lu.</numerusform>
            <numerusform>%n enregistrements de %1 n&apos;ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>No questions to count.</source>
        <translation>Aucune question à compter.</translation>
    </message>
    <message numerus="yes">
        <source>%n finished quiz(zes)</source>
        <translation>
            <numerusform>%n quiz terminé</numerusform>
            <numerusform>%n quiz terminés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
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
            <numerusform>%n inachevé, non compté.</numerusform>
            <numerusform>%n inachevés, non comptés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) most of the room got wrong (is/are) marked.</source>
        <translation>
            <numerusform>%n question sur laquelle la majorité de la salle s&apos;est trompée est signalée.</numerusform>
            <numerusform>%n questions sur lesquelles la majorité de la salle s&apos;est trompée sont signalées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Exporter les questions</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers</source>
        <translation>Mémoire insuffisante pour lire les réponses</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>Le serveur de résultats n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>E&amp;xport Questions…</source>
        <translation>Exporter les q&amp;uestions…</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 (%n shown).</source>
        <extracomment>%1 is the finished quizzes, %2 the questions counted, %n the questions the filter shows</extracomment>
        <translation>
            <numerusform>%1, %2 (%n affichée).</numerusform>
            <numerusform>%1, %2 (%n affichées).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizAnswers</name>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>fausse</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>temps écoulé</translation>
    </message>
    <message>
        <source>quiz left</source>
        <translation>quiz abandonné</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2% (left unfinished)</source>
        <translation>
            <numerusform>Score&#xa0;: %1 sur %n point, %2&#xa0;% (quiz inachevé)</numerusform>
            <numerusform>Score&#xa0;: %1 sur %n points, %2&#xa0;% (quiz inachevé)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Score&#xa0;: %1 sur %n point, %2&#xa0;%</numerusform>
            <numerusform>Score&#xa0;: %1 sur %n points, %2&#xa0;%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRecord</name>
    <message>
        <source>it is not a quiz&apos;s record</source>
        <translation>ce n&apos;est pas un quiz enregistré</translation>
    </message>
    <message>
        <source>it has no quiz id</source>
        <translation>il n&apos;a pas d&apos;identifiant de quiz</translation>
    </message>
    <message>
        <source>a field of the quiz is missing or not a text</source>
        <translation>un champ du quiz est absent ou n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>its start or end is not a date and time</source>
        <translation>son début ou sa fin n&apos;est pas une date et une heure</translation>
    </message>
    <message>
        <source>its time taken is not a number</source>
        <translation>sa durée n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>its percentage is not a whole number from 0 to 100</source>
        <translation>son pourcentage n&apos;est pas un nombre entier de 0 à 100</translation>
    </message>
    <message>
        <source>it has no list of the questions asked</source>
        <translation>il n&apos;a pas de liste des questions posées</translation>
    </message>
    <message>
        <source>a question of the quiz is not recorded whole</source>
        <translation>une question du quiz n&apos;est pas enregistrée en entier</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>il se termine avant d&apos;avoir commencé</translation>
    </message>
    <message>
        <source>its time taken is negative or out of range</source>
        <translation>sa durée est négative ou hors limites</translation>
    </message>
    <message>
        <source>it names no question bank</source>
        <translation>il ne désigne aucune banque de questions</translation>
    </message>
    <message>
        <source>a question of the quiz has a negative time taken</source>
        <translation>une question du quiz a une durée négative</translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the quiz</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source> [picture: %1]</source>
        <extracomment>Added after a question&apos;s text; %1 is the file name of its picture</extracomment>
        <translation> [image&#xa0;: %1]</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>temps écoulé</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Score&#xa0;: %1 sur %n point, %2&#xa0;%</numerusform>
            <numerusform>Score&#xa0;: %1 sur %n points, %2&#xa0;%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message numerus="yes">
        <source>You will now be asked %n questions at random</source>
        <extracomment>The first of three lines; the next one goes on &quot;out of a set of ... questions.&quot;</extracomment>
        <translation>
            <numerusform>Vous allez répondre à %n question tirée au hasard</numerusform>
            <numerusform>Vous allez répondre à %n questions tirées au hasard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>out of a set of %n questions. </source>
        <translation>
            <numerusform>parmi un ensemble de %n question. </numerusform>
            <numerusform>parmi un ensemble de %n questions. </numerusform>
        </translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start the Quiz.  Good Luck !</source>
        <extracomment>%1 is the caption of the button, &quot;Go to the First Question&quot;</extracomment>
        <translation>Veuillez appuyer sur le bouton «&#xa0;%1&#xa0;» pour commencer le quiz.  Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you got a perfect score !</source>
        <translation>Le quiz est terminé - et vous avez obtenu un score parfait&#xa0;!</translation>
    </message>
    <message>
        <source>Keep up the superb work !</source>
        <translation>Continuez ce travail remarquable&#xa0;!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored extremely well !</source>
        <translation>Le quiz est terminé - et votre résultat est excellent&#xa0;!</translation>
    </message>
    <message>
        <source>Keep up the excellent work !</source>
        <translation>Continuez cet excellent travail&#xa0;!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored very well !</source>
        <translation>Le quiz est terminé - et votre résultat est très bon&#xa0;!</translation>
    </message>
    <message>
        <source>Keep up the great work !</source>
        <translation>Continuez ce très bon travail&#xa0;!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored well !</source>
        <translation>Le quiz est terminé - et votre résultat est bon&#xa0;!</translation>
    </message>
    <message>
        <source>Keep up the good work !</source>
        <translation>Continuez ce bon travail&#xa0;!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you didn&apos;t score very well !</source>
        <translation>Le quiz est terminé - et votre résultat n&apos;est pas très bon&#xa0;!</translation>
    </message>
    <message>
        <source>More work is needed !</source>
        <translation>Il faut encore travailler&#xa0;!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored badly !</source>
        <translation>Le quiz est terminé - et votre résultat est mauvais&#xa0;!</translation>
    </message>
    <message>
        <source>A lot more work is needed !</source>
        <translation>Il faut encore beaucoup travailler&#xa0;!</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>Go to the First Question</source>
        <translation>Première question</translation>
    </message>
    <message>
        <source>Go to the Next Question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Finish the Quiz</source>
        <translation>Terminer le quiz</translation>
    </message>
    <message>
        <source>You must enter your Surname and First Name before proceeding with the Quiz.</source>
        <translation>Vous devez saisir votre nom et votre prénom avant de commencer le quiz.</translation>
    </message>
    <message>
        <source>Every question of the bank has been asked</source>
        <translation>Toutes les questions de la banque ont été posées</translation>
    </message>
    <message numerus="yes">
        <source>Your Surname and First Name may have at most %n characters each. Please shorten them before proceeding with the Quiz.</source>
        <translation>
            <numerusform>Votre nom et votre prénom ne peuvent pas dépasser %n&#xa0;caractère chacun. Veuillez les raccourcir avant de commencer le quiz.</numerusform>
            <numerusform>Votre nom et votre prénom ne peuvent pas dépasser %n&#xa0;caractères chacun. Veuillez les raccourcir avant de commencer le quiz.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossible d&apos;écrire dans %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsFigures</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n row(s)</source>
        <extracomment>The rows the filter shows, of all the rows of the results log</extracomment>
        <translation>
            <numerusform>%1 sur %n ligne</numerusform>
            <numerusform>%1 sur %n lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsLogReader</name>
    <message numerus="yes">
        <source>%n line(s) could not be read: %1</source>
        <translation>
            <numerusform>%n ligne n&apos;a pas pu être lue&#xa0;: %1</numerusform>
            <numerusform>%n lignes n&apos;ont pas pu être lues&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Trivolo report</source>
        <extracomment>The title a saved PDF report gives itself</extracomment>
        <translation>Rapport Trivolo</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossible d&apos;écrire dans %1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Aperçu avant impression&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>no reason given</source>
        <translation>aucune raison donnée</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt&apos;s SQL module is not installed (on Debian, the package libqt6sql6-psql)</source>
        <translation>Le pilote PostgreSQL du module SQL de Qt n&apos;est pas installé (sous Debian, le paquet libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>Cannot reach the results server %1: %2</source>
        <translation>Impossible de joindre le serveur de résultats %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The results server %1 refused the connection&apos;s settings: %2</source>
        <translation>Le serveur de résultats %1 a refusé les paramètres de la connexion&#xa0;: %2</translation>
    </message>
    <message>
        <source>The results server %1 cannot say its tables&apos; version: %2</source>
        <translation>Le serveur de résultats %1 ne peut pas indiquer la version de ses tables&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1 (%2): %3</source>
        <extracomment>%2 is the step that failed (a migration&apos;s name, or &quot;lock&quot;, &quot;version table&quot;, &quot;version&quot;)</extracomment>
        <translation>Impossible de créer les tables de résultats sur %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1: %2</source>
        <translation>Impossible de créer les tables de résultats sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>version table</source>
        <extracomment>A step of making the results tables: the lock, the schema and the table of its versions</extracomment>
        <translation>table des versions</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>A step of making the results tables: reading their version</extracomment>
        <translation>version</translation>
    </message>
    <message>
        <source>The results server %1 did not take the quiz of %2 %3: %4</source>
        <extracomment>%2 is the first name, %3 the surname of the candidate</extracomment>
        <translation>Le serveur de résultats %1 n&apos;a pas accepté le quiz de %2 %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>The results server %1 did not give its results: %2</source>
        <translation>Le serveur de résultats %1 n&apos;a pas fourni ses résultats&#xa0;: %2</translation>
    </message>
    <message>
        <source>The results server %1 did not give its answers: %2</source>
        <translation>Le serveur de résultats %1 n&apos;a pas fourni ses réponses&#xa0;: %2</translation>
    </message>
    <message>
        <source>the connection&apos;s client library cannot be reached</source>
        <translation>la bibliothèque cliente de la connexion est inaccessible</translation>
    </message>
    <message numerus="yes">
        <source>it did not answer within %n seconds, perhaps because another session holds the results tables locked (%1)</source>
        <translation>
            <numerusform>il n&apos;a pas répondu dans un délai de %n&#xa0;seconde, peut-être parce qu&apos;une autre session verrouille les tables de résultats (%1)</numerusform>
            <numerusform>il n&apos;a pas répondu dans un délai de %n&#xa0;secondes, peut-être parce qu&apos;une autre session verrouille les tables de résultats (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The results server %1 cannot say the rights of the role %2: %3</source>
        <translation>Le serveur de résultats %1 ne peut pas indiquer les droits du rôle %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The database&apos;s administrator applies this version&apos;s schema as its owner: see trivolo --server-schema.</source>
        <translation>C&apos;est à l&apos;administrateur de la base de données d&apos;appliquer le schéma de cette version, en tant que propriétaire de la base&#xa0;: voir trivolo --server-schema.</translation>
    </message>
</context>
<context>
    <name>ResultsServerLink</name>
    <message>
        <source>The outbox cannot keep quizzes for the server</source>
        <translation>La boîte d&apos;envoi ne peut pas conserver les quiz pour le serveur</translation>
    </message>
    <message>
        <source>The results server takes the quizzes again.</source>
        <translation>Le serveur de résultats accepte de nouveau les quiz.</translation>
    </message>
</context>
<context>
    <name>ResultsTableModel</name>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Name or date</source>
        <translation>Nom ou date</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The paper size used in North America</extracomment>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>The page on view in a print preview, to print</source>
        <translation>La page affichée, dans un aperçu avant impression, pour l&apos;imprimer</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>The page on view as a PDF file</source>
        <translation>La page affichée, en fichier PDF</translation>
    </message>
    <message>
        <source>Results log</source>
        <translation>Journal des résultats</translation>
    </message>
    <message>
        <source>Results server</source>
        <translation>Serveur de résultats</translation>
    </message>
    <message>
        <source>Results from</source>
        <translation>Source des résultats</translation>
    </message>
    <message>
        <source>Room (machine)</source>
        <translation>Salle (poste)</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Re&amp;view…</source>
        <translation>Re&amp;voir…</translation>
    </message>
    <message>
        <source>The answers of the quiz selected, to read, print or save as PDF</source>
        <translation>Les réponses du quiz sélectionné, à lire, imprimer ou enregistrer en PDF</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <source>Results server: %1</source>
        <translation>Serveur de résultats&#xa0;: %1</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings.</source>
        <translation>Aucun journal des résultats n&apos;est défini dans Fichier &gt; Paramètres.</translation>
    </message>
    <message>
        <source>Results log: %1</source>
        <translation>Journal des résultats&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not enough memory to read the results</source>
        <translation>Mémoire insuffisante pour lire les résultats</translation>
    </message>
    <message>
        <source>Not enough memory to read the log</source>
        <translation>Mémoire insuffisante pour lire le journal</translation>
    </message>
    <message>
        <source>The results log does not exist yet: no quiz has been logged.</source>
        <translation>Le journal des résultats n&apos;existe pas encore&#xa0;: aucun quiz n&apos;y a été consigné.</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>Le serveur de résultats n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The results log could not be read: %1.</source>
        <translation>Le journal des résultats n&apos;a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>No results log</source>
        <translation>Aucun journal des résultats</translation>
    </message>
    <message>
        <source>%1, filtered by “%2”</source>
        <extracomment>%1 is the results log, %2 the filter&apos;s text</extracomment>
        <translation>%1, filtré par «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Select the quiz to review in the table first.</source>
        <translation>Sélectionnez d&apos;abord dans le tableau le quiz à revoir.</translation>
    </message>
    <message>
        <source>No answers of %1 %2&apos;s quiz are recorded in %3.</source>
        <translation>Aucune réponse du quiz de %1 %2 n&apos;est enregistrée dans %3.</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <translation>Récapitulatif&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Read the results again (F5)</source>
        <translation>Relire les résultats (F5)</translation>
    </message>
    <message>
        <source>%1, room %2</source>
        <translation>%1, salle %2</translation>
    </message>
    <message>
        <source>%1, bank %2</source>
        <translation>%1, banque %2</translation>
    </message>
    <message>
        <source>Refre&amp;sh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>%1 The rows shown are those it gave at %2.</source>
        <extracomment>%1 says why the server could not be read, %2 is the time of the reading shown</extracomment>
        <translation>%1 Les lignes affichées sont celles qu&apos;il a fournies le %2.</translation>
    </message>
    <message>
        <source>%1, as read at %2</source>
        <extracomment>%1 is the results server, %2 the time its rows were read</extracomment>
        <translation>%1, lecture du %2</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review Last Quiz</source>
        <translation>Revoir le dernier quiz</translation>
    </message>
    <message>
        <source>Questions asked</source>
        <translation>Questions posées</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copier &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
</context>
<context>
    <name>RoomRestrictions</name>
    <message>
        <source>A quiz is in progress. Exit and leave it unfinished? An unfinished quiz is not logged.</source>
        <translation>Un quiz est en cours. Quitter et le laisser inachevé&#xa0;? Un quiz inachevé n&apos;est pas consigné dans le journal.</translation>
    </message>
    <message>
        <source>A quiz is in progress: the administrator does not allow leaving it before its end.</source>
        <translation>Un quiz est en cours&#xa0;: l&apos;administrateur ne permet pas de le quitter avant la fin.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The results server&apos;s address in the administrator&apos;s file is not usable: %1</source>
        <extracomment>%1 says what is wrong with the address</extracomment>
        <translation>L&apos;adresse du serveur de résultats dans le fichier de l&apos;administrateur n&apos;est pas utilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>write it as postgresql://host:port/database?user=name</source>
        <translation>écrivez-la sous la forme postgresql://hôte:port/base?user=nom</translation>
    </message>
    <message>
        <source>it holds a password. Take the password out of the address and put it in ~/.pgpass (or the file PGPASSFILE names) of each machine&apos;s user</source>
        <translation>elle contient un mot de passe. Retirez le mot de passe de l&apos;adresse et placez-le dans ~/.pgpass (ou dans le fichier que désigne PGPASSFILE) de l&apos;utilisateur de chaque poste</translation>
    </message>
    <message>
        <source>sslmode must be one of %1</source>
        <translation>sslmode doit prendre l&apos;une des valeurs %1</translation>
    </message>
    <message>
        <source>it has a setting this program does not know: %1</source>
        <translation>elle contient un paramètre que ce programme ne connaît pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>elle ne désigne aucun serveur</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host:port/database)</source>
        <translation>elle ne désigne aucune base de données (postgresql://hôte:port/base)</translation>
    </message>
    <message>
        <source>it names no user (?user=name)</source>
        <translation>elle ne désigne aucun utilisateur (?user=nom)</translation>
    </message>
    <message>
        <source>a name in it holds spaces or control characters</source>
        <translation>un nom qu&apos;elle contient comporte des espaces ou des caractères de contrôle</translation>
    </message>
    <message>
        <source>its port is out of range</source>
        <translation>son port est hors limites</translation>
    </message>
    <message>
        <source>sslrootcert must name a file of root certificates</source>
        <translation>sslrootcert doit désigner un fichier de certificats racines</translation>
    </message>
</context>
<context>
    <name>ServerStatus</name>
    <message>
        <source>No results server is named: the administrator&apos;s file has no [results] database=.</source>
        <translation>Aucun serveur de résultats n&apos;est désigné&#xa0;: le fichier de l&apos;administrateur ne contient aucune entrée database= dans le groupe [results].</translation>
    </message>
    <message>
        <source>The results server %1 answers to the role %2; its schema is at step %3 of %4.</source>
        <translation>Le serveur de résultats %1 répond au rôle %2&#xa0;; son schéma en est à l&apos;étape %3 sur %4.</translation>
    </message>
    <message>
        <source>The role may add quizzes.</source>
        <translation>Le rôle peut ajouter des quiz.</translation>
    </message>
    <message>
        <source>The role %1 may not add quizzes: run the server&apos;s schema script (trivolo --server-schema) with -v room_role=%1.</source>
        <translation>Le rôle %1 ne peut pas ajouter de quiz&#xa0;: exécutez le script du schéma du serveur (trivolo --server-schema) avec -v room_role=%1.</translation>
    </message>
    <message>
        <source>The role may read the results.</source>
        <translation>Le rôle peut lire les résultats.</translation>
    </message>
    <message>
        <source>The role may not read the results.</source>
        <translation>Le rôle ne peut pas lire les résultats.</translation>
    </message>
    <message>
        <source>No quiz waits in the outbox %1.</source>
        <translation>Aucun quiz en attente dans la boîte d&apos;envoi %1.</translation>
    </message>
    <message>
        <source>In the outbox %1: %2.</source>
        <translation>Dans la boîte d&apos;envoi %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The last try stopped: %1</source>
        <translation>La dernière tentative s&apos;est arrêtée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>--language %1 is not used. %2</source>
        <extracomment>%1 is the language asked for; %2 says the administrator fixed it, naming the file</extracomment>
        <translation>L&apos;option --language %1 est ignorée. %2</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message numerus="yes">
        <source>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</source>
        <translation>
            <numerusform>Le paramètre %1 de %2 contient un chemin de %n caractère, plus long que les %3 que le programme peut utiliser&#xa0;; «&#xa0;%4&#xa0;» est donc utilisé à sa place. Le fichier conserve le chemin long&#xa0;; choisissez un fichier dont le chemin est plus court dans Fichier &gt; Paramètres.</numerusform>
            <numerusform>Le paramètre %1 de %2 contient un chemin de %n caractères, plus long que les %3 que le programme peut utiliser&#xa0;; «&#xa0;%4&#xa0;» est donc utilisé à sa place. Le fichier conserve le chemin long&#xa0;; choisissez un fichier dont le chemin est plus court dans Fichier &gt; Paramètres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Unable to play the sound file &quot;%1&quot;.</source>
        <extracomment>%1 is the sound file&apos;s name</extracomment>
        <translation>Impossible de lire le fichier son «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The Trivolo developers, December 2026</source>
        <extracomment>A fixed-size label (225 pixels) of the About box</extracomment>
        <translation>Développeurs de Trivolo, décembre 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 on Debian.</source>
        <extracomment>A fixed-size label (305 pixels, wraps) of the About box</extracomment>
        <translation>Développé en C++20 avec Qt 6 sous Debian.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Trivolo developers.</source>
        <extracomment>A fixed-size label (305 pixels) of the About box</extracomment>
        <translation>Copyright (C) 2026 les développeurs de Trivolo.</translation>
    </message>
    <message>
        <source>Trivolo on the web:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Trivolo sur le Web&#xa0;:</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Hé, ne me chatouillez pas là&#xa0;!!</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <extracomment>A fixed-size label (151 pixels) of the About box</extracomment>
        <translation>Ressources libres&#xa0;:</translation>
    </message>
    <message>
        <source>Free %</source>
        <extracomment>A fixed-size label (50 pixels) of the About box, replaced by the percentage once shown</extracomment>
        <translation>% libre</translation>
    </message>
    <message>
        <source>Click to copy EMail Address to Windows&apos; Clipboard.</source>
        <translation>Cliquez pour copier l&apos;adresse électronique dans le presse-papiers de Windows.</translation>
    </message>
    <message>
        <source>Click to copy WEB Page Address to Windows&apos; Clipboard.</source>
        <translation>Cliquez pour copier l&apos;adresse de la page Web dans le presse-papiers de Windows.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the About box; keep it short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Trivolo v1.0 ...</source>
        <translation>À propos de Trivolo v1.0 ...</translation>
    </message>
    <message>
        <source>Send comments / email to:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Écrivez-nous&#xa0;:</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The free memory as a percentage</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator): %1</source>
        <translation>Paramètres (gérés par l&apos;administrateur)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bank and log folder: %1</source>
        <translation>Dossier de la banque et du journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator; %1): %2</source>
        <translation>Paramètres (gérés par l&apos;administrateur&#xa0;; %1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The last try to reach the results server failed</source>
        <translation>La dernière tentative de joindre le serveur de résultats a échoué</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error&apos;s report with no more to say; it is followed by a full stop</extracomment>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Question :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) showing the question&apos;s number; keep it short</extracomment>
        <translation>Question&#xa0;:</translation>
    </message>
    <message>
        <source>Score So Far :</source>
        <extracomment>Label of a fixed-size box of the main window (91 pixels wide) showing the score; keep it short</extracomment>
        <translation>Score actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Question : </source>
        <extracomment>Title of the frame around the question&apos;s text</extracomment>
        <translation>Question&#xa0;: </translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <extracomment>Title of the frame around the answer choices</extracomment>
        <translation>Choisissez votre réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Go To Next Question</source>
        <extracomment>Caption of a fixed-size button of the main window (233 pixels wide); keep it short</extracomment>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide) that ends the program; keep it short</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide); keep it short</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Surname :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) beside the candidate&apos;s surname; keep it short</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>First Name :</source>
        <extracomment>Label of a fixed-size box of the main window (79 pixels wide) beside the candidate&apos;s first name; keep it short</extracomment>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>Afficher le fichier &amp;Lisez-moi</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>Afficher le &amp;catalogue des partagiciels</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Review &amp;Last Quiz</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>Revoir le &amp;dernier quiz</translation>
    </message>
    <message>
        <source>&amp;Edit Question Bank…</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>Modifier la &amp;banque de questions…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Seconds Left</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Secondes restantes</translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start.</source>
        <extracomment>%1 is the caption of the Start Quiz button</extracomment>
        <translation>Veuillez appuyer sur le bouton «&#xa0;%1&#xa0;» pour commencer.</translation>
    </message>
    <message>
        <source>Welcome to Trivolo v1.0 !</source>
        <translation>Bienvenue dans Trivolo v1.0&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the sound file&apos;s path, %2 why it cannot be played, a whole sentence</extracomment>
        <translation>Impossible de lire le fichier son «&#xa0;%1&#xa0;». %2</translation>
    </message>
</context>
<context>
    <name>TSettings_Form</name>
    <message>
        <source>Trivolo Settings :</source>
        <translation>Paramètres de Trivolo&#xa0;:</translation>
    </message>
    <message>
        <source> Quiz Question and Answer File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Fichier des questions et réponses&#xa0;:  </translation>
    </message>
    <message>
        <source>Select Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Select the Quiz Question and Answer File.</source>
        <translation>Choisir le fichier des questions et réponses du quiz.</translation>
    </message>
    <message>
        <source>Edit Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Question and Answer File.</source>
        <translation>Afficher ou modifier le fichier des questions et réponses du quiz.</translation>
    </message>
    <message>
        <source>Quiz Question and Answer File.</source>
        <translation>Fichier des questions et réponses du quiz.</translation>
    </message>
    <message>
        <source> Quiz Results Log File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Journal des résultats du quiz&#xa0;:  </translation>
    </message>
    <message>
        <source>Select Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Select the Quiz Results Log File.</source>
        <translation>Choisir le fichier du journal des résultats du quiz.</translation>
    </message>
    <message>
        <source>View Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Results Log File.</source>
        <translation>Afficher ou modifier le fichier du journal des résultats du quiz.</translation>
    </message>
    <message>
        <source>Reset Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Reset / Erase the Quiz Results Log File.</source>
        <translation>Vider le fichier du journal des résultats du quiz (son contenu est effacé).</translation>
    </message>
    <message>
        <source>Quiz Results Log File.</source>
        <translation>Fichier du journal des résultats du quiz.</translation>
    </message>
    <message>
        <source>Default Time in Seconds for Question Answering.</source>
        <translation>Temps imparti par défaut, en secondes, pour répondre à une question.</translation>
    </message>
    <message>
        <source>Default Answer Time Limit :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Temps imparti par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>(0 = No Time Limit)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(0 = sans limite)</translation>
    </message>
    <message>
        <source>Default Question Weighting / Score.</source>
        <translation>Coefficient par défaut d&apos;une question (points attribués).</translation>
    </message>
    <message>
        <source>Default Question Weighting :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Coefficient par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Questions to Ask.</source>
        <translation>Nombre de questions à poser.</translation>
    </message>
    <message>
        <source>Number of Questions to Ask :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Nombre de questions à poser&#xa0;:</translation>
    </message>
    <message>
        <source>Play Sounds during Quiz</source>
        <extracomment>A fixed-size check box (401 pixels) of the settings dialog</extracomment>
        <translation>Émettre des signaux sonores pendant le quiz</translation>
    </message>
    <message>
        <source>Delay (in Milliseconds) between displaying each letter of a Question.</source>
        <translation>Délai (en millisecondes) entre l&apos;affichage de chaque lettre d&apos;une question.</translation>
    </message>
    <message>
        <source>Delay Between Question Letters Display :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Délai d&apos;affichage entre les lettres&#xa0;:</translation>
    </message>
    <message>
        <source>(in Milliseconds)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(en millisecondes)</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the settings dialog; keep it short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bank and log folder:</source>
        <extracomment>The first line of a fixed-size label (172 pixels) of the settings dialog</extracomment>
        <translation>Dossier banque et journal&#xa0;:</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>The first line of a fixed-size label (175 pixels) of the settings dialog</extracomment>
        <translation>Fichier des paramètres&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>The path of the chosen file is longer than %n character(s). Please choose a file with a shorter path.</source>
        <translation>
            <numerusform>Le chemin du fichier choisi dépasse %n caractère. Veuillez choisir un fichier dont le chemin est plus court.</numerusform>
            <numerusform>Le chemin du fichier choisi dépasse %n caractères. Veuillez choisir un fichier dont le chemin est plus court.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the results log %1? Its %n result(s) will be lost.</source>
        <translation>
            <numerusform>Vider le journal des résultats %1&#xa0;? %n résultat sera perdu.</numerusform>
            <numerusform>Vider le journal des résultats %1&#xa0;? %n résultats seront perdus.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results log %1 was emptied.</source>
        <translation>Le journal des résultats %1 a été vidé.</translation>
    </message>
    <message>
        <source>The results log %1 is empty.</source>
        <translation>Le journal des résultats %1 est vide.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Banques de questions (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
</context>
<context>
    <name>TextFileViewing</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of program names: %1 is all names but the last, separated by commas, %2 the last</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source> Please open %1 with a text editor of your choice.</source>
        <extracomment>Follows another sentence, hence the leading space; %1 is a file&apos;s full path</extracomment>
        <translation> Veuillez ouvrir %1 avec l&apos;éditeur de texte de votre choix.</translation>
    </message>
    <message>
        <source>No program to show text files was found: neither the desktop&apos;s opener %1 nor one of the text editors %2 is on the program search path (PATH).</source>
        <extracomment>%1 is the name of the desktop&apos;s opener program (as xdg-open), %2 a list of text editors&apos; names</extracomment>
        <translation>Aucun programme d&apos;affichage des fichiers texte n&apos;a été trouvé&#xa0;: ni le programme d&apos;ouverture du bureau %1 ni aucun des éditeurs de texte %2 ne se trouve dans le chemin de recherche des programmes (PATH).</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener %1 could not open %2 (%3), and none of the text editors %4 is on the program search path (PATH).</source>
        <extracomment>%1 is the desktop&apos;s opener program (as xdg-open), %2 a file&apos;s full path, %3 how the opener ended (as &quot;exit status 4&quot;), %4 a list of text editors&apos; names</extracomment>
        <translation>Le programme d&apos;ouverture du bureau %1 n&apos;a pas pu ouvrir %2 (%3), et aucun des éditeurs de texte %4 ne se trouve dans le chemin de recherche des programmes (PATH).</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <extracomment>How the desktop&apos;s opener ended: %1 is its exit status, a number</extracomment>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>it stopped before it had finished</source>
        <extracomment>How the desktop&apos;s opener ended</extracomment>
        <translation>il s&apos;est arrêté avant d&apos;avoir terminé</translation>
    </message>
    <message>
        <source>No Log File to View.</source>
        <extracomment>Told when the settings name no results log to show</extracomment>
        <translation>Aucun journal à afficher.</translation>
    </message>
    <message>
        <source>Vornix&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <extracomment>%1 is the program&apos;s product name</extracomment>
        <translation>Le catalogue des partagiciels de Vornix ne se trouve pas dans le même répertoire que %1.  Le fichier requis «&#xa0;catalog.txt&#xa0;» était inclus dans le fichier ZIP de la distribution.  Veuillez décompresser ce fichier et réessayer.</translation>
    </message>
</context>
<context>
    <name>TrivoloBankFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>an empty answer, which a Trivolo answer line cannot hold</source>
        <translation>une réponse vide, qu&apos;une ligne de réponses Trivolo ne peut pas contenir</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; holds &quot;::&quot;, which a Trivolo answer line cannot hold</source>
        <translation>la réponse «&#xa0;%1&#xa0;» contient «&#xa0;::&#xa0;», ce qu&apos;une ligne de réponses Trivolo ne peut pas contenir</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; begins or ends with &quot;:&quot;, which a Trivolo answer line cannot hold</source>
        <translation>la réponse «&#xa0;%1&#xa0;» commence ou se termine par «&#xa0;:&#xa0;», ce qu&apos;une ligne de réponses Trivolo ne peut pas contenir</translation>
    </message>
    <message numerus="yes">
        <source>the question line is %n characters long; the quiz shows its first %1</source>
        <translation>
            <numerusform>la ligne de question compte %n caractère&#xa0;; le quiz en affiche les %1 premiers</numerusform>
            <numerusform>la ligne de question compte %n caractères&#xa0;; le quiz en affiche les %1 premiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line would be %1 characters long; the quiz reads only its first %2, which leave %n answer(s)</source>
        <translation>
            <numerusform>la ligne de réponses compterait %1 caractères&#xa0;; le quiz n&apos;en lit que les %2 premiers, qui laissent %n réponse</numerusform>
            <numerusform>la ligne de réponses compterait %1 caractères&#xa0;; le quiz n&apos;en lit que les %2 premiers, qui laissent %n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line is %1 characters long; the quiz reads only its first %2 and loses the answer(s) %3</source>
        <translation>
            <numerusform>la ligne de réponses compte %1 caractères&#xa0;; le quiz n&apos;en lit que les %2 premiers et perd la réponse %3</numerusform>
            <numerusform>la ligne de réponses compte %1 caractères&#xa0;; le quiz n&apos;en lit que les %2 premiers et perd les réponses %3</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be named on an &quot;I::&quot; line; the question is written without it</source>
        <translation>l&apos;image «&#xa0;%1&#xa0;» ne peut pas être désignée sur une ligne «&#xa0;I::&#xa0;»&#xa0;; la question est écrite sans elle</translation>
    </message>
    <message numerus="yes">
        <source>the picture line would be %n characters long, more than the %1 the quiz reads; the question is written without its picture</source>
        <translation>
            <numerusform>la ligne d&apos;image compterait %n caractère, plus que les %1 que lit le quiz&#xa0;; la question est écrite sans son image</numerusform>
            <numerusform>la ligne d&apos;image compterait %n caractères, plus que les %1 que lit le quiz&#xa0;; la question est écrite sans son image</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is neither a regular file, a FIFO nor a character device</source>
        <translation>%1 n&apos;est ni un fichier ordinaire, ni une FIFO, ni un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>%1 is a FIFO that no program reads from</source>
        <translation>%1 est une FIFO qu&apos;aucun programme ne lit</translation>
    </message>
    <message>
        <source>%1: no program reads what is written</source>
        <translation>%1&#xa0;: aucun programme ne lit ce qui y est écrit</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows the program in LANGUAGE (de, es, fr, it, pt_BR, or en for English) instead of the desktop&apos;s language.</source>
        <translation>Affiche le programme dans la langue LANGUAGE (de, es, fr, it, pt_BR, ou en pour l&apos;anglais) au lieu de celle du bureau.</translation>
    </message>
    <message>
        <source>trivolo --check FILE: checks the question bank FILE and reports its problems.</source>
        <translation>trivolo --check FILE&#xa0;: vérifie la banque de questions FILE et signale ses problèmes.</translation>
    </message>
    <message>
        <source>trivolo --convert IN OUT [--to FORMAT]: converts the question bank IN to OUT.</source>
        <translation>trivolo --convert IN OUT [--to FORMAT]&#xa0;: convertit la banque de questions IN en OUT.</translation>
    </message>
    <message>
        <source>The format --convert writes: gift, aiken or trivolo.</source>
        <translation>Le format qu&apos;écrit --convert&#xa0;: gift, aiken ou trivolo.</translation>
    </message>
    <message>
        <source>trivolo --edit [FILE]: opens the question bank editor on FILE, or on the bank in the settings.</source>
        <translation>trivolo --edit [FILE]&#xa0;: ouvre l&apos;éditeur de banque sur FILE, ou sur la banque des paramètres.</translation>
    </message>
    <message>
        <source>A question bank to open in the editor.</source>
        <translation>Une banque de questions à ouvrir dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Starts the main window full screen.</source>
        <translation>Ouvre la fenêtre principale en plein écran.</translation>
    </message>
    <message>
        <source>Prints the results server&apos;s schema, roles&apos; rights included, as a script for psql, and exits.</source>
        <translation>Affiche le schéma du serveur de résultats, droits des rôles compris, sous forme de script pour psql, puis quitte.</translation>
    </message>
    <message>
        <source>Says whether this machine&apos;s quizzes reach the results server, and why not, and exits.</source>
        <translation>Indique si les quiz de ce poste parviennent au serveur de résultats, et sinon pourquoi, puis quitte.</translation>
    </message>
</context>
</TS>
