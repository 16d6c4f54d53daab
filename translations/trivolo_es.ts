<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleGauge</name>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Tiempo restante</translation>
    </message>
</context>
<context>
    <name>AdminConfig</name>
    <message>
        <source>Turned off by the administrator (%1).</source>
        <translation>Desactivado por el administrador (%1).</translation>
    </message>
    <message>
        <source>Set by the administrator (%1); it cannot be changed here.</source>
        <translation>Lo ha fijado el administrador (%1); no se puede cambiar aquí.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>&quot;[$i]&quot; fixes the whole file only before its first group</source>
        <translation>«[$i]» solo fija todo el archivo antes de su primer grupo</translation>
    </message>
    <message>
        <source>not a group&apos;s name in brackets, &quot;[name]&quot; or &quot;[name][$i]&quot;</source>
        <translation>no es un nombre de grupo entre corchetes, «[nombre]» o «[nombre][$i]»</translation>
    </message>
    <message>
        <source>neither a group, a &quot;key=value&quot; entry nor a comment</source>
        <translation>no es un grupo, ni una entrada «clave=valor», ni un comentario</translation>
    </message>
    <message>
        <source>not a key, &quot;key&quot; or &quot;key[$i]&quot;, before its &quot;=&quot;</source>
        <translation>lo que precede a su «=» no es una clave, «clave» o «clave[$i]»</translation>
    </message>
    <message>
        <source>a comment after a value (a comment takes a line of its own)</source>
        <translation>un comentario después de un valor (un comentario ocupa una línea propia)</translation>
    </message>
    <message>
        <source>a key before the first group, which belongs to no group</source>
        <translation>una clave antes del primer grupo, que no pertenece a ningún grupo</translation>
    </message>
    <message>
        <source>a key under a line that is not understood</source>
        <translation>una clave bajo una línea que no se entiende</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the restrictions this program knows</source>
        <translation>«%1» no es ninguna de las restricciones que conoce este programa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a switch (true or false)</source>
        <translation>«%1» no es un valor booleano (true o false)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. Every restriction is on.</source>
        <translation>No se puede leer %1: %2. Todas las restricciones están activas.</translation>
    </message>
    <message>
        <source>%1, line %2, not understood: %3. Every restriction is on.</source>
        <extracomment>%1 is the administrator&apos;s file, %2 a line number, %3 what is wrong with the line</extracomment>
        <translation>%1, línea %2, no se entiende: %3. Todas las restricciones están activas.</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 cannot be read (%2).</source>
        <translation>Desactivado: no se puede leer el archivo del administrador %1 (%2).</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 is not understood at line %2.</source>
        <translation>Desactivado: no se entiende la línea %2 del archivo del administrador %1.</translation>
    </message>
</context>
<context>
    <name>AikenFormat</name>
    <message>
        <source>a choice line before any question line</source>
        <translation>una línea de opción antes de cualquier línea de pregunta</translation>
    </message>
    <message>
        <source>choice labels must run A, B, C...: line %1 has %2 where %3 belongs</source>
        <translation>las etiquetas de las opciones deben seguir el orden A, B, C...: la línea %1 tiene %2 donde corresponde %3</translation>
    </message>
    <message>
        <source>an ANSWER: line before any question line</source>
        <translation>una línea ANSWER: antes de cualquier línea de pregunta</translation>
    </message>
    <message>
        <source>a question needs at least two choices</source>
        <translation>una pregunta necesita al menos dos opciones</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n respuesta, más de las que ofrece el cuestionario (%1)</numerusform>
            <numerusform>%n respuestas, más de las que ofrece el cuestionario (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; on line %2 names no choice</source>
        <translation>«%1» en la línea %2 no indica ninguna opción</translation>
    </message>
    <message>
        <source>question not complete: line %1 starts another before its ANSWER: line</source>
        <translation>pregunta incompleta: la línea %1 empieza otra antes de su línea ANSWER:</translation>
    </message>
    <message>
        <source>question not complete: the file ends before its ANSWER: line</source>
        <translation>pregunta incompleta: el archivo termina antes de su línea ANSWER:</translation>
    </message>
    <message>
        <source>Aiken needs at least two answers</source>
        <translation>Aiken necesita al menos dos respuestas</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than Aiken&apos;s 26 labels</source>
        <translation>
            <numerusform>%n respuesta, más que las 26 etiquetas de Aiken</numerusform>
            <numerusform>%n respuestas, más que las 26 etiquetas de Aiken</numerusform>
        </translation>
    </message>
    <message>
        <source>a question text of fewer than two characters, which Aiken skips</source>
        <translation>un texto de pregunta de menos de dos caracteres, que Aiken omite</translation>
    </message>
    <message>
        <source>a question text that reads as a choice or ANSWER: line in Aiken</source>
        <translation>un texto de pregunta que Aiken lee como una línea de opción o una línea ANSWER:</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their time limit or weighting: Aiken has no place for them</source>
        <translation>
            <numerusform>%n pregunta pierde su tiempo límite o su ponderación: Aiken no tiene dónde guardarlos</numerusform>
            <numerusform>%n preguntas pierden su tiempo límite o su ponderación: Aiken no tiene dónde guardarlos</numerusform>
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
        <translation>Pulsa %1 o %2 para elegir esta respuesta</translation>
    </message>
</context>
<context>
    <name>BankAutosave</name>
    <message>
        <source>The autosave folder %1 is missing, or is not a folder of the user&apos;s own that only the user can write</source>
        <translation>La carpeta de guardado automático %1 no existe, o no es una carpeta propia del usuario en la que solo este pueda escribir</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem in a compiler-style line &quot;FILE:LINE: error: ...&quot;.</extracomment>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>question skipped: %1</source>
        <translation>pregunta omitida: %1</translation>
    </message>
    <message>
        <source>the time limit %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>del tiempo límite %1 solo se conservan los 8 bits bajos: la pregunta recibe %2</translation>
    </message>
    <message>
        <source>the weighting %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>de la ponderación %1 solo se conservan los 8 bits bajos: la pregunta recibe %2</translation>
    </message>
    <message numerus="yes">
        <source>the line is %n characters long; only its first %1 are read</source>
        <translation>
            <numerusform>la línea tiene %n carácter; solo se leen los primeros %1</numerusform>
            <numerusform>la línea tiene %n caracteres; solo se leen los primeros %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answer(s); with fewer than two there is nothing to choose</source>
        <translation>
            <numerusform>la línea de respuestas tiene %n respuesta; con menos de dos no hay nada que elegir</numerusform>
            <numerusform>la línea de respuestas tiene %n respuestas; con menos de dos no hay nada que elegir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answers; only the first %1 are offered</source>
        <translation>
            <numerusform>la línea de respuestas tiene %n respuesta; solo se ofrecen las primeras %1</numerusform>
            <numerusform>la línea de respuestas tiene %n respuestas; solo se ofrecen las primeras %1</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not at the start of the line; the line is ignored</source>
        <translation>«%1» no está al principio de la línea; se ignora la línea</translation>
    </message>
    <message numerus="yes">
        <source>a NUL byte ends the bank here: the last %1 byte(s) of the file, from the NUL byte on, are not read</source>
        <translation>
            <numerusform>un byte NUL termina aquí el banco: no se lee el último %1 byte del archivo, desde el byte NUL</numerusform>
            <numerusform>un byte NUL termina aquí el banco: no se leen los últimos %1 bytes del archivo, desde el byte NUL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: Aiken has no place for it</source>
        <translation>
            <numerusform>%n pregunta pierde su retroalimentación: Aiken no tiene dónde guardarla</numerusform>
            <numerusform>%n preguntas pierden su retroalimentación: Aiken no tiene dónde guardarla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: a Trivolo bank has no place for it</source>
        <translation>
            <numerusform>%n pregunta pierde su retroalimentación: un banco Trivolo no tiene dónde guardarla</numerusform>
            <numerusform>%n preguntas pierden su retroalimentación: un banco Trivolo no tiene dónde guardarla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their picture: Aiken has no place for it</source>
        <translation>
            <numerusform>%n pregunta pierde su imagen: Aiken no tiene dónde guardarla</numerusform>
            <numerusform>%n preguntas pierden su imagen: Aiken no tiene dónde guardarla</numerusform>
        </translation>
    </message>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Error: ¡No se encontró ninguna pregunta!</translation>
    </message>
    <message>
        <source>%1: error: Cannot open file %1</source>
        <translation>%1: error: No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: error: %2</translation>
    </message>
    <message>
        <source>%1: error: Cannot read file %1</source>
        <translation>%1: error: No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>Start Quiz can use it</source>
        <translation>«Empezar» lo acepta</translation>
    </message>
    <message>
        <source>Start Quiz asks the questions without the pictures that cannot be shown</source>
        <translation>«Empezar» hace las preguntas sin las imágenes que no se pueden mostrar</translation>
    </message>
    <message>
        <source>Start Quiz would refuse it</source>
        <translation>«Empezar» lo rechazaría</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n advertencia</numerusform>
            <numerusform>%n advertencias</numerusform>
        </translation>
    </message>
    <message>
        <source>the pictures are named from the folder of %1; copy them beside %2</source>
        <translation>las imágenes se nombran respecto a la carpeta de %1; cópialas junto a %2</translation>
    </message>
    <message>
        <source>%1: no question could be converted; %2 not written</source>
        <translation>%1: no se pudo convertir ninguna pregunta; no se ha escrito %2</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>%1: error: cannot write the file: %2</source>
        <translation>%1: error: no se puede escribir el archivo: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the file holds %n bytes; Start Quiz reads a bank of at most %2</source>
        <translation>
            <numerusform>%1: advertencia: el archivo tiene %n byte; «Empezar» lee un banco de %2 como máximo</numerusform>
            <numerusform>%1: advertencia: el archivo tiene %n bytes; «Empezar» lee un banco de %2 como máximo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>The questions of a bank that were skipped, in the summaries (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n bytes; Start Quiz refuses it with &quot;Text greater than 32K&quot;</source>
        <translation>
            <numerusform>el archivo tiene más de %n byte; «Empezar» lo rechaza con «Texto de más de 32K»</numerusform>
            <numerusform>el archivo tiene más de %n bytes; «Empezar» lo rechaza con «Texto de más de 32K»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 bank, %3, %4, %5, %6: %7</source>
        <extracomment>The checker&apos;s summary: file, format, the counts of questions, skipped questions, errors and warnings, then the verdict.</extracomment>
        <translation>%1: banco %2, %3, %4, %5, %6: %7</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n question(s) converted from %2 to %3, %4</source>
        <extracomment>%4 is the count of skipped questions (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%1: %n pregunta convertida de %2 a %3, %4</numerusform>
            <numerusform>%1: %n preguntas convertidas de %2 a %3, %4</numerusform>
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
        <translation>--check y --convert no se pueden usar juntos</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; for --to</source>
        <translation>formato desconocido «%1» para --to</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>--check takes one file</source>
        <translation>--check admite un solo archivo</translation>
    </message>
    <message>
        <source>--convert takes an input and an output file</source>
        <translation>--convert necesita un archivo de entrada y otro de salida</translation>
    </message>
</context>
<context>
    <name>BankDocument</name>
    <message>
        <source>Edit Question</source>
        <translation>Editar pregunta</translation>
    </message>
    <message>
        <source>Edit Answers</source>
        <translation>Editar respuestas</translation>
    </message>
    <message>
        <source>Edit Answer %1</source>
        <translation>Editar respuesta %1</translation>
    </message>
    <message>
        <source>Set Right Answer</source>
        <translation>Cambiar respuesta correcta</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>Cambiar tiempo límite</translation>
    </message>
    <message>
        <source>Set Weighting</source>
        <translation>Cambiar ponderación</translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation>Editar retroalimentación</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>Duplicar pregunta</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Eliminar pregunta</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move Question</source>
        <translation>Mover pregunta</translation>
    </message>
    <message>
        <source>The bank has no file name yet</source>
        <translation>El banco aún no tiene nombre de archivo</translation>
    </message>
    <message>
        <source>An edited line holds a character that the Windows-1252 code page lacks</source>
        <translation>Una línea editada contiene un carácter que no existe en la página de códigos Windows-1252</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>%1 is too large for a question bank</source>
        <translation>%1 es demasiado grande para un banco de preguntas</translation>
    </message>
    <message numerus="yes">
        <source>%n comment line(s) of the file are not written again</source>
        <translation>
            <numerusform>%n línea de comentario del archivo no se vuelve a escribir</numerusform>
            <numerusform>%n líneas de comentario del archivo no se vuelven a escribir</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Feedback of Answer %1</source>
        <translation>Editar retroalimentación de la respuesta %1</translation>
    </message>
    <message>
        <source>Set Picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Edit Alternative Text</source>
        <translation>Editar texto alternativo</translation>
    </message>
</context>
<context>
    <name>BankEditing</name>
    <message>
        <source>The question bank editor cannot be opened. %1</source>
        <translation>No se puede abrir el editor del banco de preguntas. %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened in the question bank editor. %2</source>
        <extracomment>%1 is the question bank, %2 why it is not opened (the administrator&apos;s file)</extracomment>
        <translation>No se puede abrir %1 en el editor del banco de preguntas. %2</translation>
    </message>
</context>
<context>
    <name>BankEditorWindow</name>
    <message>
        <source>Question Bank Editor</source>
        <translation>Editor del banco de preguntas</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Re&amp;hacer %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Pregunta:</translation>
    </message>
    <message>
        <source>Question line length</source>
        <translation>Longitud de la línea de pregunta</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Answer &amp;1 (right):</source>
        <translation>Respuesta &amp;1 (correcta):</translation>
    </message>
    <message>
        <source>Answer &amp;%1:</source>
        <translation>Respuesta &amp;%1:</translation>
    </message>
    <message>
        <source>Answer line length</source>
        <translation>Longitud de la línea de respuestas</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Ri&amp;ght answer:</source>
        <translation>Respuesta co&amp;rrecta:</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Tiempo límite:</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Ponderación</translation>
    </message>
    <message>
        <source>&amp;Weighting:</source>
        <translation>Po&amp;nderación:</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Retroalimentación</translation>
    </message>
    <message>
        <source>&amp;Feedback:</source>
        <translation>Retroa&amp;limentación:</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>Pro&amp;blemas:</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>&amp;Añadir pregunta</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>Duplicar pregunta</translation>
    </message>
    <message>
        <source>D&amp;uplicate Question</source>
        <translation>Dupl&amp;icar pregunta</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Eliminar pregunta</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Eliminar pregunta</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Try Question</source>
        <translation>Probar pregunta</translation>
    </message>
    <message>
        <source>&amp;Try Question</source>
        <translation>Pr&amp;obar pregunta</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Buscar (Ctrl+F)</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened: %2</source>
        <translation>No se puede abrir el banco de preguntas %1: %2</translation>
    </message>
    <message>
        <source>Changes to %1 from %2 were not saved. Restore them?</source>
        <translation>Hay cambios en %1 del %2 que no se guardaron. ¿Quieres restaurarlos?</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1 s)</source>
        <translation>Del banco (%1 s)</translation>
    </message>
    <message>
        <source>Default (%1 s)</source>
        <translation>Predeterminado (%1 s)</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1)</source>
        <translation>Del banco (%1)</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Predeterminada (%1)</translation>
    </message>
    <message>
        <source>New bank</source>
        <translation>Banco nuevo</translation>
    </message>
    <message>
        <source>%1[*] - Question Bank Editor</source>
        <translation>%1[*] - Editor del banco de preguntas</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Línea %1: %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No problems: Start Quiz can use the bank.</source>
        <translation>Sin problemas: «Empezar» acepta el banco.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>An edited line holds a character that the bank&apos;s code page (Windows-1252) lacks. Save the bank as UTF-8?</source>
        <translation>Una línea editada contiene un carácter que no existe en la página de códigos del banco (Windows-1252). ¿Quieres guardar el banco en UTF-8?</translation>
    </message>
    <message>
        <source>The question bank %1 was not saved: %2</source>
        <translation>No se ha guardado el banco de preguntas %1: %2</translation>
    </message>
    <message>
        <source>Save Question Bank As</source>
        <translation>Guardar banco de preguntas como</translation>
    </message>
    <message numerus="yes">
        <source>A %1 bank cannot hold all of this bank (%n problem(s)):
%2
Save it anyway?</source>
        <translation>
            <numerusform>Un banco %1 no puede contener todo este banco (%n problema):
%2
¿Quieres guardarlo de todos modos?</numerusform>
            <numerusform>Un banco %1 no puede contener todo este banco (%n problemas):
%2
¿Quieres guardarlo de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>The question bank %1 has unsaved changes. Save them?</source>
        <translation>El banco de preguntas %1 tiene cambios sin guardar. ¿Quieres guardarlos?</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(nuevo)</translation>
    </message>
    <message>
        <source>New question?</source>
        <translation>¿Pregunta nueva?</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>No se encontró «%1».</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Bancos de preguntas (%1)</translation>
    </message>
    <message>
        <source>Trivolo banks (%1)</source>
        <translation>Bancos Trivolo (%1)</translation>
    </message>
    <message>
        <source>GIFT banks (%1)</source>
        <translation>Bancos GIFT (%1)</translation>
    </message>
    <message>
        <source>Aiken banks (%1)</source>
        <translation>Bancos Aiken (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: error: ...&quot;</extracomment>
        <translation>error</translation>
    </message>
    <message>
        <source>question skipped</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: question skipped: ...&quot;</extracomment>
        <translation>pregunta omitida</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: warning: ...&quot;</extracomment>
        <translation>advertencia</translation>
    </message>
    <message numerus="yes">
        <source>Question line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Línea de pregunta: %1 de %n carácter</numerusform>
            <numerusform>Línea de pregunta: %1 de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Línea de respuestas: %1 de %n carácter</numerusform>
            <numerusform>Línea de respuestas: %1 de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving writes %1 again as a %2 bank, which leaves out %n thing(s) of it:
%3
Save it anyway?</source>
        <translation>
            <numerusform>Al guardar se vuelve a escribir %1 como banco %2, lo que deja fuera %n elemento:
%3
¿Quieres guardarlo de todos modos?</numerusform>
            <numerusform>Al guardar se vuelve a escribir %1 como banco %2, lo que deja fuera %n elementos:
%3
¿Quieres guardarlo de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Feedback on answer %1</source>
        <translation>Retroalimentación de la respuesta %1</translation>
    </message>
    <message>
        <source>Feedback on the question as a whole</source>
        <translation>Retroalimentación de la pregunta en conjunto</translation>
    </message>
    <message>
        <source>a new bank</source>
        <translation>un banco nuevo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>A picture file in the bank&apos;s folder, named from that folder</source>
        <translation>Un archivo de imagen de la carpeta del banco, con la ruta relativa a esa carpeta</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>Elegir un archivo de imagen</translation>
    </message>
    <message>
        <source>Pi&amp;cture:</source>
        <translation>I&amp;magen:</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Texto alternativo</translation>
    </message>
    <message>
        <source>What a screen reader says for the picture</source>
        <translation>Lo que lee un lector de pantalla en lugar de la imagen</translation>
    </message>
    <message>
        <source>Alternati&amp;ve text:</source>
        <translation>Texto alternati&amp;vo:</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Not shown: %1</source>
        <translation>No se muestra: %1</translation>
    </message>
    <message>
        <source>Save the bank first: a picture is named from the bank&apos;s folder.</source>
        <translation>Guarda primero el banco: la ruta de una imagen es relativa a la carpeta del banco.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>%1. A question&apos;s picture is a PNG, JPEG, GIF or WebP file in the bank&apos;s folder %2 or a folder inside it.</source>
        <translation>%1. La imagen de una pregunta es un archivo PNG, JPEG, GIF o WebP de la carpeta del banco %2 o de una carpeta dentro de ella.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The unsaved changes from %1 are kept: opening the bank again offers them.</source>
        <translation>Se conservan los cambios sin guardar del %1: se ofrecerán al volver a abrir el banco.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>&amp;Conservar para más tarde</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is no longer on disk (moved or deleted). Save writes it again.</source>
        <translation>%1 ya no está en el disco (se ha movido o eliminado). Al guardar se vuelve a escribir.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been loaded again.</source>
        <translation>%1 ha cambiado en el disco y se ha vuelto a cargar.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program. Your changes are kept; saving asks whether to load the file again, overwrite it or save your changes under another name.</source>
        <translation>Otro programa ha modificado %1 en el disco. Se conservan tus cambios; al guardar se te preguntará si quieres volver a cargar el archivo, sobrescribirlo o guardar tus cambios con otro nombre.</translation>
    </message>
    <message>
        <source>The question bank %1 was changed on disk after the editor read it, by another program or another editor. Reload it (your changes are lost), overwrite it (the changes on disk are lost), or save your changes under another name?</source>
        <translation>Otro programa u otro editor ha modificado el banco de preguntas %1 en el disco después de que el editor lo leyera. ¿Quieres recargarlo (se pierden tus cambios), sobrescribirlo (se pierden los cambios del disco) o guardar tus cambios con otro nombre?</translation>
    </message>
    <message>
        <source>The changes were not autosaved: %1</source>
        <translation>Los cambios no se guardaron automáticamente: %1</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the bank were skipped:</source>
        <translation>
            <numerusform>Se omitió %n pregunta del banco:</numerusform>
            <numerusform>Se omitieron %n preguntas del banco:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s) on the bank:</source>
        <translation>
            <numerusform>%n advertencia en el banco:</numerusform>
            <numerusform>%n advertencias en el banco:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankLoad</name>
    <message>
        <source>question %1: %2; it is asked without its picture</source>
        <translation>pregunta %1: %2; se hace sin su imagen</translation>
    </message>
</context>
<context>
    <name>BankQuestionTableModel</name>
    <message>
        <source>&quot;%1&quot;?</source>
        <extracomment>A time limit in the editor&apos;s table that is not a number: the text as the bank has it.</extracomment>
        <translation>¿«%1»?</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No time limit, in the editor&apos;s table.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s (bank)</source>
        <translation>%1 s (del banco)</translation>
    </message>
    <message>
        <source>none (default)</source>
        <translation>ninguno (predeterminado)</translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation>%1 s (predeterminado)</translation>
    </message>
    <message>
        <source>%1 (bank)</source>
        <translation>%1 (del banco)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminada)</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the questions&apos; numbers in the editor&apos;s table.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Ponderación</translation>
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
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>Text greater than 32K</source>
        <translation>Texto de más de 32K</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop quiz program: questions drawn at random from a plain-text question bank, scored, and logged.</source>
        <translation>Un programa de cuestionarios de escritorio: preguntas elegidas al azar de un banco de preguntas en texto plano, puntuadas y registradas.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>CountdownFigures</name>
    <message>
        <source>Seconds left</source>
        <extracomment>Screen reader&apos;s name of the figures beside the countdown bar</extracomment>
        <translation>Segundos restantes</translation>
    </message>
</context>
<context>
    <name>CountdownMilestones</name>
    <message>
        <source>Time is up</source>
        <extracomment>Spoken by the screen reader when a question&apos;s time has run out</extracomment>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message numerus="yes">
        <source>Half time: %n second(s) left</source>
        <extracomment>Spoken by the screen reader when half of a question&apos;s time is gone</extracomment>
        <translation>
            <numerusform>Mitad del tiempo: queda %n segundo</numerusform>
            <numerusform>Mitad del tiempo: quedan %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <extracomment>Spoken by the screen reader as a question&apos;s time runs out</extracomment>
        <translation>
            <numerusform>Queda %n segundo</numerusform>
            <numerusform>Quedan %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CuePlayerLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the sound module&apos;s file path</extracomment>
        <translation>%1 es de otra versión del programa</translation>
    </message>
    <message>
        <source>The sound module %1 is missing; install the program again to play sounds.</source>
        <extracomment>%1 is the sound module&apos;s file name</extracomment>
        <translation>Falta el módulo de sonido %1; vuelve a instalar el programa para reproducir sonidos.</translation>
    </message>
    <message>
        <source>The sound module could not be opened (%1); install the program again to play sounds.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>No se pudo abrir el módulo de sonido (%1); vuelve a instalar el programa para reproducir sonidos.</translation>
    </message>
    <message>
        <source>The sound player could not be started.</source>
        <translation>No se pudo iniciar el reproductor de sonido.</translation>
    </message>
</context>
<context>
    <name>CueStream</name>
    <message>
        <source>It is not a wave file.</source>
        <translation>No es un archivo WAVE.</translation>
    </message>
    <message>
        <source>It has no sound channels.</source>
        <translation>No tiene canales de sonido.</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Comma-separated files (%1)</source>
        <translation>Archivos separados por comas (%1)</translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation>Archivos PDF (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>%1 is a FIFO, not a regular file</source>
        <translation>%1 es un FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is not a file, not a regular file</source>
        <translation>%1 no es un archivo, no un archivo normal</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (line %2)</source>
        <translation>«%1» no es un valor entero válido (línea %2)</translation>
    </message>
    <message>
        <source>an empty answer</source>
        <extracomment>Why a question is skipped; completes &quot;question skipped: &quot;.</extracomment>
        <translation>una respuesta vacía</translation>
    </message>
    <message>
        <source>no answer is fully right (partial credit counts as wrong)</source>
        <translation>ninguna respuesta es totalmente correcta (una puntuación parcial cuenta como incorrecta)</translation>
    </message>
    <message>
        <source>no answer is marked right (=)</source>
        <translation>ninguna respuesta está marcada como correcta (=)</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>varias respuestas correctas</translation>
    </message>
    <message>
        <source>fewer than two answers</source>
        <translation>menos de dos respuestas</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n respuesta, más de las que ofrece el cuestionario (%1)</numerusform>
            <numerusform>%n respuestas, más de las que ofrece el cuestionario (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the question stands right under the &quot;$CATEGORY:&quot; line %1 with no blank line between, so it is read as part of that line (the platforms drop it too)</source>
        <translation>la pregunta está justo debajo de la línea «$CATEGORY:» %1 sin una línea en blanco entre ambas, por lo que se lee como parte de esa línea (las plataformas también la descartan)</translation>
    </message>
    <message>
        <source>a description (no answer block)</source>
        <translation>una descripción (sin bloque de respuestas)</translation>
    </message>
    <message>
        <source>the answer block has no closing &quot;}&quot;</source>
        <translation>el bloque de respuestas no tiene «}» de cierre</translation>
    </message>
    <message>
        <source>more than one answer block</source>
        <translation>más de un bloque de respuestas</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una pregunta de ensayo</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una pregunta numérica</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>una pregunta de respuesta corta</translation>
    </message>
    <message>
        <source>the question has no text to show</source>
        <translation>la pregunta no tiene texto que mostrar</translation>
    </message>
    <message numerus="yes">
        <source>the question holds %n pictures; the quiz shows the first, &quot;%1&quot;</source>
        <translation>
            <numerusform>la pregunta contiene %n imagen; el cuestionario muestra la primera, «%1»</numerusform>
            <numerusform>la pregunta contiene %n imágenes; el cuestionario muestra la primera, «%1»</numerusform>
        </translation>
    </message>
    <message>
        <source>fewer than two answers, which GIFT reads as another kind of question</source>
        <translation>menos de dos respuestas, lo que GIFT lee como otro tipo de pregunta</translation>
    </message>
</context>
<context>
    <name>InOutError</name>
    <message>
        <source>File access denied: %1 is locked by another program</source>
        <translation>Acceso denegado al archivo: otro programa tiene bloqueado %1</translation>
    </message>
    <message>
        <source>File access denied: %1 cannot be locked, its file system does not support file locks</source>
        <translation>Acceso denegado al archivo: %1 no se puede bloquear, su sistema de archivos no admite bloqueos</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso denegado al archivo</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Unidad no válida</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>Your surname</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s surname box</extracomment>
        <translation>Tus apellidos</translation>
    </message>
    <message>
        <source>Your first name; Enter starts the quiz</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s first name box</extracomment>
        <translation>Tu nombre; Intro empieza el cuestionario</translation>
    </message>
    <message>
        <source>The question on show of the questions asked</source>
        <extracomment>Screen reader&apos;s description of the box showing the question&apos;s number, as &quot; 3 / 5&quot;</extracomment>
        <translation>La pregunta mostrada y el total de preguntas</translation>
    </message>
    <message>
        <source>The points scored so far and their percentage</source>
        <extracomment>Screen reader&apos;s description of the box showing the score</extracomment>
        <translation>Los puntos obtenidos hasta ahora y su porcentaje</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Screen reader&apos;s description of the area showing the question&apos;s text</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Tiempo restante</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of an information or error box</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of a message box that informs</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box that reports an error</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Title of a message box that asks Yes or No</extracomment>
        <translation>Pregunta</translation>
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
        <translation>No se puede crear la carpeta de los cuestionarios pendientes de enviar al servidor de resultados: %1</translation>
    </message>
    <message>
        <source>Cannot keep the quiz for the results server in %1: %2</source>
        <translation>No se puede guardar el cuestionario para el servidor de resultados en %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) waiting for the server</source>
        <translation>
            <numerusform>%n cuestionario pendiente de enviar al servidor</numerusform>
            <numerusform>%n cuestionarios pendientes de enviar al servidor</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the outbox never follows</source>
        <translation>es un enlace simbólico, y la bandeja de salida nunca sigue enlaces simbólicos</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than the %1 MB a quiz&apos;s record may be</source>
        <extracomment>%1 is a size in MB</extracomment>
        <translation>ocupa más de los %1 MB que puede ocupar el registro de un cuestionario</translation>
    </message>
    <message>
        <source>The results server has the quiz in %1, but the file could not be removed from the outbox: %2</source>
        <extracomment>%1 is the outbox&apos;s file, %2 why it could not be removed</extracomment>
        <translation>El servidor de resultados tiene el cuestionario de %1, pero no se pudo quitar el archivo de la bandeja de salida: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n only in memory</source>
        <extracomment>%1 is &quot;N quizzes waiting for the server&quot;</extracomment>
        <translation>
            <numerusform>%1, %n solo en memoria</numerusform>
            <numerusform>%1, %n solo en memoria</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) set aside</source>
        <translation>
            <numerusform>%n cuestionario apartado</numerusform>
            <numerusform>%n cuestionarios apartados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The outbox %1 cannot keep %n quiz(zes): they are lost if the program ends before the server has them.</source>
        <extracomment>%1 is the outbox&apos;s folder</extracomment>
        <translation>
            <numerusform>La bandeja de salida %1 no puede guardar %n cuestionario: se perderá si el programa termina antes de que lo reciba el servidor.</numerusform>
            <numerusform>La bandeja de salida %1 no puede guardar %n cuestionarios: se perderán si el programa termina antes de que los reciba el servidor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside in %1, as the server cannot take them as they are:</source>
        <extracomment>%1 is the folder of the quizzes set aside</extracomment>
        <translation>Apartados en %1, porque el servidor no puede aceptarlos tal como están:</translation>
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
        <translation>mide %1 x %2 píxeles, más de %3 x %3</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture that can be read</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;</extracomment>
        <translation>no es una imagen PNG, JPEG, GIF o WebP legible</translation>
    </message>
    <message>
        <source>cannot be decoded (%1)</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;; %1 is the image reader&apos;s own reason</extracomment>
        <translation>no se puede decodificar (%1)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>names no file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>no indica ningún archivo</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>contiene un carácter NUL</translation>
    </message>
    <message>
        <source>is a URL, not a file beside the bank</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>es una URL, no un archivo junto al banco</translation>
    </message>
    <message>
        <source>is an absolute path, not one relative to the bank&apos;s folder</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>es una ruta absoluta, no una relativa a la carpeta del banco</translation>
    </message>
    <message>
        <source>leaves the bank&apos;s folder (&quot;..&quot;)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>sale de la carpeta del banco («..»)</translation>
    </message>
    <message>
        <source>names the bank&apos;s folder, not a file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>indica la carpeta del banco, no un archivo</translation>
    </message>
    <message>
        <source>is missing: the bank&apos;s folder cannot be found</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>no existe: no se encuentra la carpeta del banco</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>es un enlace simbólico que no apunta a nada</translation>
    </message>
    <message>
        <source>is missing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>no existe</translation>
    </message>
    <message>
        <source>leads outside the bank&apos;s folder (a symbolic link)</source>
        <translation>lleva fuera de la carpeta del banco (un enlace simbólico)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>is a folder, not a picture file</source>
        <translation>es una carpeta, no un archivo de imagen</translation>
    </message>
    <message>
        <source>is not a regular file (a device or a FIFO)</source>
        <translation>no es un archivo normal (es un dispositivo o un FIFO)</translation>
    </message>
    <message numerus="yes">
        <source>is larger than 10 MB (%1 bytes)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>
            <numerusform>ocupa más de 10 MB (%1 bytes)</numerusform>
            <numerusform>ocupa más de 10 MB (%1 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>is larger than 10 MB</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>ocupa más de 10 MB</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>no es una imagen PNG, JPEG, GIF o WebP</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 what is wrong with it (&quot;is missing&quot;, &quot;cannot be read&quot;, ...).</extracomment>
        <translation>la imagen «%1» %2</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>Click the picture or press P to see it full size.</source>
        <extracomment>Screen reader&apos;s description of a question&apos;s picture; P is the key that opens it full size</extracomment>
        <translation>Haz clic en la imagen o pulsa P para verla a tamaño completo.</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreviewLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the print module&apos;s file path</extracomment>
        <translation>%1 es de otra versión del programa</translation>
    </message>
    <message>
        <source>The print module %1 is missing (looked for as %2); install the program again to print.</source>
        <extracomment>%1 is the print module&apos;s file name, %2 the paths looked at, separated by semicolons</extracomment>
        <translation>Falta el módulo de impresión %1 (buscado como %2); vuelve a instalar el programa para imprimir.</translation>
    </message>
    <message>
        <source>The print module could not be opened (%1); install the program again to print.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>No se pudo abrir el módulo de impresión (%1); vuelve a instalar el programa para imprimir.</translation>
    </message>
    <message>
        <source>The print preview could not be shown.</source>
        <translation>No se pudo mostrar la vista previa de impresión.</translation>
    </message>
</context>
<context>
    <name>PrintedReports</name>
    <message>
        <source>No quizzes to count.</source>
        <translation>No hay cuestionarios que contar.</translation>
    </message>
    <message>
        <source>Quizzes: %1</source>
        <extracomment>The number of quizzes the figures are of</extracomment>
        <translation>Cuestionarios: %1</translation>
    </message>
    <message>
        <source>Mean: %1    Median: %2</source>
        <translation>Media: %1    Mediana: %2</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>A band of scores: the quizzes scoring at least this percentage</extracomment>
        <translation>%1 % o más</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A band of scores and the share of the quizzes in it, e.g. &quot;85 % or more: 40.0 %&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>The title of the printed results report</extracomment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Questions</source>
        <extracomment>The title of the printed report on the questions of a bank</extracomment>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Banco: %1</translation>
    </message>
    <message>
        <source>Review of the quiz</source>
        <extracomment>The title of the printed review of one candidate&apos;s quiz</extracomment>
        <translation>Revisión del cuestionario</translation>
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
        <translation>No se puede reproducir el archivo de sonido «%1». %2</translation>
    </message>
    <message>
        <source>mono</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;</extracomment>
        <translation>mono</translation>
    </message>
    <message>
        <source>stereo</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;</extracomment>
        <translation>estéreo</translation>
    </message>
    <message>
        <source>%1-channel</source>
        <extracomment>Completes &quot;The sound output cannot play %1 sound at %2 Hz.&quot;; %1 is the number of channels</extracomment>
        <translation>de %1 canales</translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation>No se pudo abrir la salida de sonido.</translation>
    </message>
    <message>
        <source>The sound output failed while playing.</source>
        <translation>La salida de sonido falló durante la reproducción.</translation>
    </message>
    <message>
        <source>The sound output cannot play %1 sound at %2 Hz.</source>
        <extracomment>%1 is &quot;mono&quot;, &quot;stereo&quot; or &quot;5-channel&quot;, %2 the sampling rate</extracomment>
        <translation>La salida de sonido no puede reproducir sonido %1 a %2 Hz.</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Error: ¡No se encontró ninguna pregunta!</translation>
    </message>
    <message>
        <source>Error : The Number of Questions (%1) is different to the number of sets of Answers (%2) !!</source>
        <translation>Error: ¡El número de preguntas (%1) no coincide con el número de grupos de respuestas (%2)!</translation>
    </message>
</context>
<context>
    <name>QuestionPictureArea</name>
    <message>
        <source>Question %1: the picture &quot;%2&quot; %3.</source>
        <extracomment>%1 is the question&apos;s number, %2 the picture&apos;s file name, %3 why it cannot be shown (as &quot;is missing&quot;)</extracomment>
        <translation>Pregunta %1: la imagen «%2» %3.</translation>
    </message>
</context>
<context>
    <name>QuestionStatistics</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the bank</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Veces hecha</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidad</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminación</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Segundos (media)</translation>
    </message>
    <message>
        <source>Wrong answer chosen most</source>
        <translation>Respuesta incorrecta más elegida</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>most got it wrong</source>
        <translation>la mayoría la falló</translation>
    </message>
    <message>
        <source>better candidates got it wrong more</source>
        <translation>los mejores participantes la fallaron más</translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <extracomment>A wrong answer and the number of times it was chosen, e.g. &quot;Paris (3×)&quot;</extracomment>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>No se puede escribir en %1 (%2)</translation>
    </message>
</context>
<context>
    <name>QuestionStatisticsModel</name>
    <message>
        <source>The share answered right</source>
        <translation>La proporción de respuestas correctas</translation>
    </message>
    <message>
        <source>How well the question tells stronger candidates from weaker ones: the correlation of its score with the rest of the quiz (-1 to 1)</source>
        <translation>Cuánto distingue la pregunta a los participantes más fuertes de los más débiles: la correlación de su puntuación con el resto del cuestionario (de -1 a 1)</translation>
    </message>
</context>
<context>
    <name>QuestionTrial</name>
    <message numerus="yes">
        <source>The quiz reads 255 characters of a line: the last %n letter(s) of the question are not shown.</source>
        <translation>
            <numerusform>El cuestionario lee 255 caracteres de una línea: no se muestra la última %n letra de la pregunta.</numerusform>
            <numerusform>El cuestionario lee 255 caracteres de una línea: no se muestran las últimas %n letras de la pregunta.</numerusform>
        </translation>
    </message>
    <message>
        <source>The quiz reads 255 characters of a line: %1 is not offered whole.</source>
        <translation>El cuestionario lee 255 caracteres de una línea: no se ofrece entero el texto de %1.</translation>
    </message>
    <message>
        <source>No question is selected.</source>
        <translation>No hay ninguna pregunta seleccionada.</translation>
    </message>
    <message>
        <source>The quiz skips this question: %1</source>
        <translation>El cuestionario omite esta pregunta: %1</translation>
    </message>
    <message>
        <source>Start Quiz refuses the bank: %1</source>
        <translation>«Empezar» rechaza el banco: %1</translation>
    </message>
    <message>
        <source>The quiz finds no answer line for this question.</source>
        <translation>El cuestionario no encuentra ninguna línea de respuestas para esta pregunta.</translation>
    </message>
    <message>
        <source>The quiz finds no answer to offer.</source>
        <translation>El cuestionario no encuentra ninguna respuesta que ofrecer.</translation>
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
        <translation>Pregunta: </translation>
    </message>
    <message>
        <source>Question as shown</source>
        <translation>Pregunta tal como se muestra</translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <translation>Elige tu respuesta: </translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>Probar de &amp;nuevo</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Probar de nuevo</translation>
    </message>
    <message>
        <source>Try Question %1</source>
        <translation>Probar pregunta %1</translation>
    </message>
    <message>
        <source>Time limit %1 s, weighting %2.</source>
        <translation>Tiempo límite de %1 s, ponderación %2.</translation>
    </message>
    <message>
        <source>No time limit, weighting %1.</source>
        <translation>Sin tiempo límite, ponderación %1.</translation>
    </message>
    <message>
        <source>The right answer, &quot;%1&quot;, is on choice %2 this time.</source>
        <translation>Esta vez la respuesta correcta, «%1», está en la opción %2.</translation>
    </message>
</context>
<context>
    <name>QuestionsView</name>
    <message>
        <source>&amp;Bank:</source>
        <translation>&amp;Banco:</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <translation>Fil&amp;tro:</translation>
    </message>
    <message>
        <source>Question text</source>
        <translation>Texto de la pregunta</translation>
    </message>
    <message>
        <source>Questions of the bank</source>
        <translation>Preguntas del banco</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers file</source>
        <translation>No hay memoria suficiente para leer el archivo de respuestas</translation>
    </message>
    <message>
        <source>The answers file could not be read: %1.</source>
        <translation>No se pudo leer el archivo de respuestas: %1.</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings, so no answers are recorded.</source>
        <translation>No se ha indicado ningún registro de resultados en Archivo &gt; Configuración, así que no se guardan las respuestas.</translation>
    </message>
    <message>
        <source>The answers file %1 does not exist yet: no quiz has been recorded.</source>
        <translation>El archivo de respuestas %1 aún no existe: no se ha guardado ningún cuestionario.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of %1 could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %n registro de %1.</numerusform>
            <numerusform>No se pudieron leer %n registros de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No questions to count.</source>
        <translation>No hay preguntas que contar.</translation>
    </message>
    <message numerus="yes">
        <source>%n finished quiz(zes)</source>
        <translation>
            <numerusform>%n cuestionario terminado</numerusform>
            <numerusform>%n cuestionarios terminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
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
            <numerusform>%n sin terminar, no contado.</numerusform>
            <numerusform>%n sin terminar, no contados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) most of the room got wrong (is/are) marked.</source>
        <translation>
            <numerusform>Se marca %n pregunta que falló la mayoría del aula.</numerusform>
            <numerusform>Se marcan %n preguntas que falló la mayoría del aula.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Exportar preguntas</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers</source>
        <translation>No hay memoria suficiente para leer las respuestas</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>No se pudo leer el servidor de resultados: %1.</translation>
    </message>
    <message>
        <source>E&amp;xport Questions…</source>
        <translation>Exportar pre&amp;guntas…</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 (%n shown).</source>
        <extracomment>%1 is the finished quizzes, %2 the questions counted, %n the questions the filter shows</extracomment>
        <translation>
            <numerusform>%1, %2 (%n mostrada).</numerusform>
            <numerusform>%1, %2 (%n mostradas).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizAnswers</name>
    <message>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecta</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>se acabó el tiempo</translation>
    </message>
    <message>
        <source>quiz left</source>
        <translation>cuestionario abandonado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2% (left unfinished)</source>
        <translation>
            <numerusform>Puntuación: %1 de %n punto, %2 % (sin terminar)</numerusform>
            <numerusform>Puntuación: %1 de %n puntos, %2 % (sin terminar)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Puntuación: %1 de %n punto, %2 %</numerusform>
            <numerusform>Puntuación: %1 de %n puntos, %2 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRecord</name>
    <message>
        <source>it is not a quiz&apos;s record</source>
        <translation>no es el registro de un cuestionario</translation>
    </message>
    <message>
        <source>it has no quiz id</source>
        <translation>no tiene identificador de cuestionario</translation>
    </message>
    <message>
        <source>a field of the quiz is missing or not a text</source>
        <translation>falta un campo del cuestionario o no es un texto</translation>
    </message>
    <message>
        <source>its start or end is not a date and time</source>
        <translation>su inicio o su fin no es una fecha y hora</translation>
    </message>
    <message>
        <source>its time taken is not a number</source>
        <translation>su tiempo empleado no es un número</translation>
    </message>
    <message>
        <source>its percentage is not a whole number from 0 to 100</source>
        <translation>su porcentaje no es un número entero de 0 a 100</translation>
    </message>
    <message>
        <source>it has no list of the questions asked</source>
        <translation>no tiene la lista de las preguntas hechas</translation>
    </message>
    <message>
        <source>a question of the quiz is not recorded whole</source>
        <translation>una pregunta del cuestionario no está registrada completa</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>termina antes de empezar</translation>
    </message>
    <message>
        <source>its time taken is negative or out of range</source>
        <translation>su tiempo empleado es negativo o está fuera de rango</translation>
    </message>
    <message>
        <source>it names no question bank</source>
        <translation>no indica ningún banco de preguntas</translation>
    </message>
    <message>
        <source>a question of the quiz has a negative time taken</source>
        <translation>una pregunta del cuestionario tiene un tiempo empleado negativo</translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the quiz</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Retroalimentación</translation>
    </message>
    <message>
        <source> [picture: %1]</source>
        <extracomment>Added after a question&apos;s text; %1 is the file name of its picture</extracomment>
        <translation> [imagen: %1]</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>se acabó el tiempo</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Puntuación: %1 de %n punto, %2 %</numerusform>
            <numerusform>Puntuación: %1 de %n puntos, %2 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message numerus="yes">
        <source>You will now be asked %n questions at random</source>
        <extracomment>The first of three lines; the next one goes on &quot;out of a set of ... questions.&quot;</extracomment>
        <translation>
            <numerusform>Ahora se te hará %n pregunta al azar</numerusform>
            <numerusform>Ahora se te harán %n preguntas al azar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>out of a set of %n questions. </source>
        <translation>
            <numerusform>de un total de %n pregunta. </numerusform>
            <numerusform>de un total de %n preguntas. </numerusform>
        </translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start the Quiz.  Good Luck !</source>
        <extracomment>%1 is the caption of the button, &quot;Go to the First Question&quot;</extracomment>
        <translation>Pulsa el botón «%1» para empezar. ¡Buena suerte!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you got a perfect score !</source>
        <translation>El cuestionario ha terminado, ¡y has obtenido una puntuación perfecta!</translation>
    </message>
    <message>
        <source>Keep up the superb work !</source>
        <translation>¡Sigue con este magnífico trabajo!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored extremely well !</source>
        <translation>El cuestionario ha terminado, ¡y lo has hecho extraordinariamente bien!</translation>
    </message>
    <message>
        <source>Keep up the excellent work !</source>
        <translation>¡Sigue con este excelente trabajo!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored very well !</source>
        <translation>El cuestionario ha terminado, ¡y lo has hecho muy bien!</translation>
    </message>
    <message>
        <source>Keep up the great work !</source>
        <translation>¡Sigue con este gran trabajo!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored well !</source>
        <translation>El cuestionario ha terminado, ¡y lo has hecho bien!</translation>
    </message>
    <message>
        <source>Keep up the good work !</source>
        <translation>¡Sigue con este buen trabajo!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you didn&apos;t score very well !</source>
        <translation>El cuestionario ha terminado, ¡y no lo has hecho muy bien!</translation>
    </message>
    <message>
        <source>More work is needed !</source>
        <translation>¡Hay que esforzarse más!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored badly !</source>
        <translation>El cuestionario ha terminado, ¡y lo has hecho mal!</translation>
    </message>
    <message>
        <source>A lot more work is needed !</source>
        <translation>¡Hay que esforzarse mucho más!</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>Go to the First Question</source>
        <translation>Ir a la primera pregunta</translation>
    </message>
    <message>
        <source>Go to the Next Question</source>
        <translation>Ir a la siguiente pregunta</translation>
    </message>
    <message>
        <source>Finish the Quiz</source>
        <translation>Terminar el cuestionario</translation>
    </message>
    <message>
        <source>You must enter your Surname and First Name before proceeding with the Quiz.</source>
        <translation>Debes escribir tus apellidos y tu nombre antes de continuar con el cuestionario.</translation>
    </message>
    <message>
        <source>Every question of the bank has been asked</source>
        <translation>Ya se han hecho todas las preguntas del banco</translation>
    </message>
    <message numerus="yes">
        <source>Your Surname and First Name may have at most %n characters each. Please shorten them before proceeding with the Quiz.</source>
        <translation>
            <numerusform>Tus apellidos y tu nombre pueden tener como máximo %n carácter cada uno. Acórtalos antes de continuar con el cuestionario.</numerusform>
            <numerusform>Tus apellidos y tu nombre pueden tener como máximo %n caracteres cada uno. Acórtalos antes de continuar con el cuestionario.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>No se puede escribir en %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsFigures</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n row(s)</source>
        <extracomment>The rows the filter shows, of all the rows of the results log</extracomment>
        <translation>
            <numerusform>%1 de %n fila</numerusform>
            <numerusform>%1 de %n filas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsLogReader</name>
    <message numerus="yes">
        <source>%n line(s) could not be read: %1</source>
        <translation>
            <numerusform>No se pudo leer %n línea: %1</numerusform>
            <numerusform>No se pudieron leer %n líneas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Trivolo report</source>
        <extracomment>The title a saved PDF report gives itself</extracomment>
        <translation>Informe de Trivolo</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>No se puede escribir en %1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Vista previa de impresión: %1</translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt&apos;s SQL module is not installed (on Debian, the package libqt6sql6-psql)</source>
        <translation>El controlador PostgreSQL del módulo SQL de Qt no está instalado (en Debian, el paquete libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>Cannot reach the results server %1: %2</source>
        <translation>No se puede conectar con el servidor de resultados %1: %2</translation>
    </message>
    <message>
        <source>The results server %1 refused the connection&apos;s settings: %2</source>
        <translation>El servidor de resultados %1 rechazó la configuración de la conexión: %2</translation>
    </message>
    <message>
        <source>The results server %1 cannot say its tables&apos; version: %2</source>
        <translation>El servidor de resultados %1 no puede indicar la versión de sus tablas: %2</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1 (%2): %3</source>
        <extracomment>%2 is the step that failed (a migration&apos;s name, or &quot;lock&quot;, &quot;version table&quot;, &quot;version&quot;)</extracomment>
        <translation>No se pueden crear las tablas de resultados en %1 (%2): %3</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1: %2</source>
        <translation>No se pueden crear las tablas de resultados en %1: %2</translation>
    </message>
    <message>
        <source>version table</source>
        <extracomment>A step of making the results tables: the lock, the schema and the table of its versions</extracomment>
        <translation>tabla de versiones</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>A step of making the results tables: reading their version</extracomment>
        <translation>versión</translation>
    </message>
    <message>
        <source>The results server %1 did not take the quiz of %2 %3: %4</source>
        <extracomment>%2 is the first name, %3 the surname of the candidate</extracomment>
        <translation>El servidor de resultados %1 no aceptó el cuestionario de %2 %3: %4</translation>
    </message>
    <message>
        <source>The results server %1 did not give its results: %2</source>
        <translation>El servidor de resultados %1 no entregó sus resultados: %2</translation>
    </message>
    <message>
        <source>The results server %1 did not give its answers: %2</source>
        <translation>El servidor de resultados %1 no entregó sus respuestas: %2</translation>
    </message>
    <message>
        <source>the connection&apos;s client library cannot be reached</source>
        <translation>no se puede acceder a la biblioteca cliente de la conexión</translation>
    </message>
    <message numerus="yes">
        <source>it did not answer within %n seconds, perhaps because another session holds the results tables locked (%1)</source>
        <translation>
            <numerusform>no respondió en %n segundo, quizá porque otra sesión mantiene bloqueadas las tablas de resultados (%1)</numerusform>
            <numerusform>no respondió en %n segundos, quizá porque otra sesión mantiene bloqueadas las tablas de resultados (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The results server %1 cannot say the rights of the role %2: %3</source>
        <translation>El servidor de resultados %1 no puede indicar los permisos del rol %2: %3</translation>
    </message>
    <message>
        <source>The database&apos;s administrator applies this version&apos;s schema as its owner: see trivolo --server-schema.</source>
        <translation>El administrador de la base de datos aplica, como propietario, el esquema de esta versión: consulta trivolo --server-schema.</translation>
    </message>
</context>
<context>
    <name>ResultsServerLink</name>
    <message>
        <source>The outbox cannot keep quizzes for the server</source>
        <translation>La bandeja de salida no puede guardar cuestionarios para el servidor</translation>
    </message>
    <message>
        <source>The results server takes the quizzes again.</source>
        <translation>El servidor de resultados vuelve a aceptar los cuestionarios.</translation>
    </message>
</context>
<context>
    <name>ResultsTableModel</name>
    <message>
        <source>Surname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Name or date</source>
        <translation>Nombre o fecha</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The paper size used in North America</extracomment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>The page on view in a print preview, to print</source>
        <translation>La página mostrada, en vista previa, para imprimirla</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Guardar P&amp;DF…</translation>
    </message>
    <message>
        <source>The page on view as a PDF file</source>
        <translation>La página mostrada, como archivo PDF</translation>
    </message>
    <message>
        <source>Results log</source>
        <translation>Registro de resultados</translation>
    </message>
    <message>
        <source>Results server</source>
        <translation>Servidor de resultados</translation>
    </message>
    <message>
        <source>Results from</source>
        <translation>Origen de los resultados</translation>
    </message>
    <message>
        <source>Room (machine)</source>
        <translation>Aula (equipo)</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Re&amp;view…</source>
        <translation>&amp;Revisar…</translation>
    </message>
    <message>
        <source>The answers of the quiz selected, to read, print or save as PDF</source>
        <translation>Las respuestas del cuestionario seleccionado, para leerlas, imprimirlas o guardarlas como PDF</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>Resu&amp;ltados</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Preguntas</translation>
    </message>
    <message>
        <source>Results server: %1</source>
        <translation>Servidor de resultados: %1</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings.</source>
        <translation>No se ha indicado ningún registro de resultados en Archivo &gt; Configuración.</translation>
    </message>
    <message>
        <source>Results log: %1</source>
        <translation>Registro de resultados: %1</translation>
    </message>
    <message>
        <source>Not enough memory to read the results</source>
        <translation>No hay memoria suficiente para leer los resultados</translation>
    </message>
    <message>
        <source>Not enough memory to read the log</source>
        <translation>No hay memoria suficiente para leer el registro</translation>
    </message>
    <message>
        <source>The results log does not exist yet: no quiz has been logged.</source>
        <translation>El registro de resultados aún no existe: no se ha registrado ningún cuestionario.</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>No se pudo leer el servidor de resultados: %1.</translation>
    </message>
    <message>
        <source>The results log could not be read: %1.</source>
        <translation>No se pudo leer el registro de resultados: %1.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>No results log</source>
        <translation>Sin registro de resultados</translation>
    </message>
    <message>
        <source>%1, filtered by “%2”</source>
        <extracomment>%1 is the results log, %2 the filter&apos;s text</extracomment>
        <translation>%1, filtrado por «%2»</translation>
    </message>
    <message>
        <source>Select the quiz to review in the table first.</source>
        <translation>Primero selecciona en la tabla el cuestionario que quieres revisar.</translation>
    </message>
    <message>
        <source>No answers of %1 %2&apos;s quiz are recorded in %3.</source>
        <translation>En %3 no hay respuestas guardadas del cuestionario de %1 %2.</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <translation>Revisión: %1, %2</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Read the results again (F5)</source>
        <translation>Volver a leer los resultados (F5)</translation>
    </message>
    <message>
        <source>%1, room %2</source>
        <translation>%1, aula %2</translation>
    </message>
    <message>
        <source>%1, bank %2</source>
        <translation>%1, banco %2</translation>
    </message>
    <message>
        <source>Refre&amp;sh</source>
        <translation>Act&amp;ualizar</translation>
    </message>
    <message>
        <source>%1 The rows shown are those it gave at %2.</source>
        <extracomment>%1 says why the server could not be read, %2 is the time of the reading shown</extracomment>
        <translation>%1 Las filas mostradas son las que entregó el servidor el %2.</translation>
    </message>
    <message>
        <source>%1, as read at %2</source>
        <extracomment>%1 is the results server, %2 the time its rows were read</extracomment>
        <translation>%1, según la lectura del %2</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review Last Quiz</source>
        <translation>Revisar el último cuestionario</translation>
    </message>
    <message>
        <source>Questions asked</source>
        <translation>Preguntas hechas</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Guardar P&amp;DF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
</context>
<context>
    <name>RoomRestrictions</name>
    <message>
        <source>A quiz is in progress. Exit and leave it unfinished? An unfinished quiz is not logged.</source>
        <translation>Hay un cuestionario en curso. ¿Quieres salir y dejarlo sin terminar? Un cuestionario sin terminar no se registra.</translation>
    </message>
    <message>
        <source>A quiz is in progress: the administrator does not allow leaving it before its end.</source>
        <translation>Hay un cuestionario en curso: el administrador no permite abandonarlo antes de que termine.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The results server&apos;s address in the administrator&apos;s file is not usable: %1</source>
        <extracomment>%1 says what is wrong with the address</extracomment>
        <translation>La dirección del servidor de resultados en el archivo del administrador no se puede usar: %1</translation>
    </message>
    <message>
        <source>write it as postgresql://host:port/database?user=name</source>
        <translation>escríbela como postgresql://servidor:puerto/base_de_datos?user=nombre</translation>
    </message>
    <message>
        <source>it holds a password. Take the password out of the address and put it in ~/.pgpass (or the file PGPASSFILE names) of each machine&apos;s user</source>
        <translation>contiene una contraseña. Quita la contraseña de la dirección y ponla en ~/.pgpass (o en el archivo que indique PGPASSFILE) del usuario de cada equipo</translation>
    </message>
    <message>
        <source>sslmode must be one of %1</source>
        <translation>sslmode debe ser uno de estos valores: %1</translation>
    </message>
    <message>
        <source>it has a setting this program does not know: %1</source>
        <translation>tiene un parámetro que este programa no conoce: %1</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>no indica ningún servidor</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host:port/database)</source>
        <translation>no indica ninguna base de datos (postgresql://servidor:puerto/base_de_datos)</translation>
    </message>
    <message>
        <source>it names no user (?user=name)</source>
        <translation>no indica ningún usuario (?user=nombre)</translation>
    </message>
    <message>
        <source>a name in it holds spaces or control characters</source>
        <translation>uno de sus nombres contiene espacios o caracteres de control</translation>
    </message>
    <message>
        <source>its port is out of range</source>
        <translation>su puerto está fuera de rango</translation>
    </message>
    <message>
        <source>sslrootcert must name a file of root certificates</source>
        <translation>sslrootcert debe indicar un archivo de certificados raíz</translation>
    </message>
</context>
<context>
    <name>ServerStatus</name>
    <message>
        <source>No results server is named: the administrator&apos;s file has no [results] database=.</source>
        <translation>No se indica ningún servidor de resultados: el archivo del administrador no tiene [results] database=.</translation>
    </message>
    <message>
        <source>The results server %1 answers to the role %2; its schema is at step %3 of %4.</source>
        <translation>El servidor de resultados %1 responde al rol %2; su esquema está en el paso %3 de %4.</translation>
    </message>
    <message>
        <source>The role may add quizzes.</source>
        <translation>El rol puede añadir cuestionarios.</translation>
    </message>
    <message>
        <source>The role %1 may not add quizzes: run the server&apos;s schema script (trivolo --server-schema) with -v room_role=%1.</source>
        <translation>El rol %1 no puede añadir cuestionarios: ejecuta el script del esquema del servidor (trivolo --server-schema) con -v room_role=%1.</translation>
    </message>
    <message>
        <source>The role may read the results.</source>
        <translation>El rol puede leer los resultados.</translation>
    </message>
    <message>
        <source>The role may not read the results.</source>
        <translation>El rol no puede leer los resultados.</translation>
    </message>
    <message>
        <source>No quiz waits in the outbox %1.</source>
        <translation>No hay cuestionarios pendientes en la bandeja de salida %1.</translation>
    </message>
    <message>
        <source>In the outbox %1: %2.</source>
        <translation>En la bandeja de salida %1: %2.</translation>
    </message>
    <message>
        <source>The last try stopped: %1</source>
        <translation>El último intento se detuvo: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>--language %1 is not used. %2</source>
        <extracomment>%1 is the language asked for; %2 says the administrator fixed it, naming the file</extracomment>
        <translation>No se usa --language %1. %2</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message numerus="yes">
        <source>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</source>
        <translation>
            <numerusform>La opción %1 de %2 contiene una ruta de %n carácter, más larga que los %3 que puede usar el programa, así que se usa «%4» en su lugar. El archivo conserva la ruta larga; elige un archivo con una ruta más corta en Archivo &gt; Configuración.</numerusform>
            <numerusform>La opción %1 de %2 contiene una ruta de %n caracteres, más larga que los %3 que puede usar el programa, así que se usa «%4» en su lugar. El archivo conserva la ruta larga; elige un archivo con una ruta más corta en Archivo &gt; Configuración.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Unable to play the sound file &quot;%1&quot;.</source>
        <extracomment>%1 is the sound file&apos;s name</extracomment>
        <translation>No se puede reproducir el archivo de sonido «%1».</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The Trivolo developers, December 2026</source>
        <extracomment>A fixed-size label (225 pixels) of the About box</extracomment>
        <translation>El equipo de Trivolo, diciembre de 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 on Debian.</source>
        <extracomment>A fixed-size label (305 pixels, wraps) of the About box</extracomment>
        <translation>Desarrollado con C++20 y Qt 6 en Debian.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Trivolo developers.</source>
        <extracomment>A fixed-size label (305 pixels) of the About box</extracomment>
        <translation>Copyright (C) 2026 los desarrolladores de Trivolo.</translation>
    </message>
    <message>
        <source>Trivolo on the web:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Trivolo en la web:</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>¡Eh, no me toques ahí!</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <extracomment>A fixed-size label (151 pixels) of the About box</extracomment>
        <translation>Recursos libres:</translation>
    </message>
    <message>
        <source>Free %</source>
        <extracomment>A fixed-size label (50 pixels) of the About box, replaced by the percentage once shown</extracomment>
        <translation>% libre</translation>
    </message>
    <message>
        <source>Click to copy EMail Address to Windows&apos; Clipboard.</source>
        <translation>Haz clic para copiar la dirección de correo al portapapeles.</translation>
    </message>
    <message>
        <source>Click to copy WEB Page Address to Windows&apos; Clipboard.</source>
        <translation>Haz clic para copiar la dirección de la página web al portapapeles.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the About box; keep it short</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Trivolo v1.0 ...</source>
        <translation>Acerca de Trivolo v1.0...</translation>
    </message>
    <message>
        <source>Send comments / email to:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Envía tus comentarios a:</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The free memory as a percentage</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator): %1</source>
        <translation>Configuración (gestionada por el administrador): %1</translation>
    </message>
    <message>
        <source>Bank and log folder: %1</source>
        <translation>Carpeta del banco y del registro: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Configuración: %1</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator; %1): %2</source>
        <translation>Configuración (gestionada por el administrador; %1): %2</translation>
    </message>
    <message>
        <source>The last try to reach the results server failed</source>
        <translation>Falló el último intento de conectar con el servidor de resultados</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error&apos;s report with no more to say; it is followed by a full stop</extracomment>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Question :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) showing the question&apos;s number; keep it short</extracomment>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Score So Far :</source>
        <extracomment>Label of a fixed-size box of the main window (91 pixels wide) showing the score; keep it short</extracomment>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Question : </source>
        <extracomment>Title of the frame around the question&apos;s text</extracomment>
        <translation>Pregunta: </translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <extracomment>Title of the frame around the answer choices</extracomment>
        <translation>Elige tu respuesta: </translation>
    </message>
    <message>
        <source>Go To Next Question</source>
        <extracomment>Caption of a fixed-size button of the main window (233 pixels wide); keep it short</extracomment>
        <translation>Ir a la siguiente pregunta</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide) that ends the program; keep it short</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide); keep it short</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Surname :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) beside the candidate&apos;s surname; keep it short</extracomment>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>First Name :</source>
        <extracomment>Label of a fixed-size box of the main window (79 pixels wide) beside the candidate&apos;s first name; keep it short</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Ver archivo Léame</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>Ver &amp;catálogo de shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Review &amp;Last Quiz</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>Revisar el ú&amp;ltimo cuestionario</translation>
    </message>
    <message>
        <source>&amp;Edit Question Bank…</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Editar banco de preguntas…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Seconds Left</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Segundos restantes</translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start.</source>
        <extracomment>%1 is the caption of the Start Quiz button</extracomment>
        <translation>Pulsa el botón «%1» para comenzar.</translation>
    </message>
    <message>
        <source>Welcome to Trivolo v1.0 !</source>
        <translation>¡Te damos la bienvenida a Trivolo v1.0!</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the sound file&apos;s path, %2 why it cannot be played, a whole sentence</extracomment>
        <translation>No se puede reproducir el archivo de sonido «%1». %2</translation>
    </message>
</context>
<context>
    <name>TSettings_Form</name>
    <message>
        <source>Trivolo Settings :</source>
        <translation>Configuración de Trivolo:</translation>
    </message>
    <message>
        <source> Quiz Question and Answer File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Archivo de preguntas y respuestas:  </translation>
    </message>
    <message>
        <source>Select Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Select the Quiz Question and Answer File.</source>
        <translation>Elegir el archivo de preguntas y respuestas del cuestionario.</translation>
    </message>
    <message>
        <source>Edit Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Question and Answer File.</source>
        <translation>Ver o editar el archivo de preguntas y respuestas del cuestionario.</translation>
    </message>
    <message>
        <source>Quiz Question and Answer File.</source>
        <translation>Archivo de preguntas y respuestas del cuestionario.</translation>
    </message>
    <message>
        <source> Quiz Results Log File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Registro de resultados:  </translation>
    </message>
    <message>
        <source>Select Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Select the Quiz Results Log File.</source>
        <translation>Elegir el archivo del registro de resultados del cuestionario.</translation>
    </message>
    <message>
        <source>View Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Results Log File.</source>
        <translation>Ver o editar el archivo del registro de resultados del cuestionario.</translation>
    </message>
    <message>
        <source>Reset Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Reset / Erase the Quiz Results Log File.</source>
        <translation>Vaciar o borrar el archivo del registro de resultados del cuestionario.</translation>
    </message>
    <message>
        <source>Quiz Results Log File.</source>
        <translation>Archivo del registro de resultados del cuestionario.</translation>
    </message>
    <message>
        <source>Default Time in Seconds for Question Answering.</source>
        <translation>Tiempo predeterminado en segundos para responder a una pregunta.</translation>
    </message>
    <message>
        <source>Default Answer Time Limit :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Tiempo límite predeterminado:</translation>
    </message>
    <message>
        <source>(0 = No Time Limit)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(0 = sin límite)</translation>
    </message>
    <message>
        <source>Default Question Weighting / Score.</source>
        <translation>Ponderación o puntuación predeterminada de cada pregunta.</translation>
    </message>
    <message>
        <source>Default Question Weighting :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Ponderación predeterminada:</translation>
    </message>
    <message>
        <source>Number of Questions to Ask.</source>
        <translation>Número de preguntas que hacer.</translation>
    </message>
    <message>
        <source>Number of Questions to Ask :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Número de preguntas:</translation>
    </message>
    <message>
        <source>Play Sounds during Quiz</source>
        <extracomment>A fixed-size check box (401 pixels) of the settings dialog</extracomment>
        <translation>Reproducir sonidos durante el cuestionario</translation>
    </message>
    <message>
        <source>Delay (in Milliseconds) between displaying each letter of a Question.</source>
        <translation>Pausa (en milisegundos) entre la aparición de cada letra de una pregunta.</translation>
    </message>
    <message>
        <source>Delay Between Question Letters Display :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Pausa entre letras de la pregunta:</translation>
    </message>
    <message>
        <source>(in Milliseconds)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(en milisegundos)</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the settings dialog; keep it short</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Bank and log folder:</source>
        <extracomment>The first line of a fixed-size label (172 pixels) of the settings dialog</extracomment>
        <translation>Carpeta del banco y del registro:</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>The first line of a fixed-size label (175 pixels) of the settings dialog</extracomment>
        <translation>Archivo de configuración:</translation>
    </message>
    <message numerus="yes">
        <source>The path of the chosen file is longer than %n character(s). Please choose a file with a shorter path.</source>
        <translation>
            <numerusform>La ruta del archivo elegido tiene más de %n carácter. Elige un archivo con una ruta más corta.</numerusform>
            <numerusform>La ruta del archivo elegido tiene más de %n caracteres. Elige un archivo con una ruta más corta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the results log %1? Its %n result(s) will be lost.</source>
        <translation>
            <numerusform>¿Quieres vaciar el registro de resultados %1? Se perderá su %n resultado.</numerusform>
            <numerusform>¿Quieres vaciar el registro de resultados %1? Se perderán sus %n resultados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results log %1 was emptied.</source>
        <translation>Se ha vaciado el registro de resultados %1.</translation>
    </message>
    <message>
        <source>The results log %1 is empty.</source>
        <translation>El registro de resultados %1 está vacío.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Bancos de preguntas (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
</context>
<context>
    <name>TextFileViewing</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of program names: %1 is all names but the last, separated by commas, %2 the last</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source> Please open %1 with a text editor of your choice.</source>
        <extracomment>Follows another sentence, hence the leading space; %1 is a file&apos;s full path</extracomment>
        <translation> Abre %1 con el editor de texto que prefieras.</translation>
    </message>
    <message>
        <source>No program to show text files was found: neither the desktop&apos;s opener %1 nor one of the text editors %2 is on the program search path (PATH).</source>
        <extracomment>%1 is the name of the desktop&apos;s opener program (as xdg-open), %2 a list of text editors&apos; names</extracomment>
        <translation>No se encontró ningún programa para mostrar archivos de texto: ni el programa de apertura del escritorio %1 ni ninguno de los editores de texto %2 está en la ruta de búsqueda de programas (PATH).</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener %1 could not open %2 (%3), and none of the text editors %4 is on the program search path (PATH).</source>
        <extracomment>%1 is the desktop&apos;s opener program (as xdg-open), %2 a file&apos;s full path, %3 how the opener ended (as &quot;exit status 4&quot;), %4 a list of text editors&apos; names</extracomment>
        <translation>El programa de apertura del escritorio %1 no pudo abrir %2 (%3), y ninguno de los editores de texto %4 está en la ruta de búsqueda de programas (PATH).</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <extracomment>How the desktop&apos;s opener ended: %1 is its exit status, a number</extracomment>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>it stopped before it had finished</source>
        <extracomment>How the desktop&apos;s opener ended</extracomment>
        <translation>se detuvo antes de terminar</translation>
    </message>
    <message>
        <source>No Log File to View.</source>
        <extracomment>Told when the settings name no results log to show</extracomment>
        <translation>No hay ningún archivo de registro que ver.</translation>
    </message>
    <message>
        <source>Vornix&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <extracomment>%1 is the program&apos;s product name</extracomment>
        <translation>El catálogo shareware de Vornix no está en la misma carpeta que %1.  El archivo necesario «catalog.txt» se incluía en el archivo ZIP de la distribución.  Descomprime ese archivo y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>TrivoloBankFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>an empty answer, which a Trivolo answer line cannot hold</source>
        <translation>una respuesta vacía, que una línea de respuestas Trivolo no puede contener</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; holds &quot;::&quot;, which a Trivolo answer line cannot hold</source>
        <translation>la respuesta «%1» contiene «::», que una línea de respuestas Trivolo no puede contener</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; begins or ends with &quot;:&quot;, which a Trivolo answer line cannot hold</source>
        <translation>la respuesta «%1» empieza o termina con «:», que una línea de respuestas Trivolo no puede contener</translation>
    </message>
    <message numerus="yes">
        <source>the question line is %n characters long; the quiz shows its first %1</source>
        <translation>
            <numerusform>la línea de pregunta tiene %n carácter; el cuestionario muestra los primeros %1</numerusform>
            <numerusform>la línea de pregunta tiene %n caracteres; el cuestionario muestra los primeros %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line would be %1 characters long; the quiz reads only its first %2, which leave %n answer(s)</source>
        <translation>
            <numerusform>la línea de respuestas tendría %1 caracteres; el cuestionario solo lee los primeros %2, con los que queda %n respuesta</numerusform>
            <numerusform>la línea de respuestas tendría %1 caracteres; el cuestionario solo lee los primeros %2, con los que quedan %n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line is %1 characters long; the quiz reads only its first %2 and loses the answer(s) %3</source>
        <translation>
            <numerusform>la línea de respuestas tiene %1 caracteres; el cuestionario solo lee los primeros %2 y pierde la respuesta %3</numerusform>
            <numerusform>la línea de respuestas tiene %1 caracteres; el cuestionario solo lee los primeros %2 y pierde las respuestas %3</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be named on an &quot;I::&quot; line; the question is written without it</source>
        <translation>la imagen «%1» no se puede indicar en una línea «I::»; la pregunta se escribe sin ella</translation>
    </message>
    <message numerus="yes">
        <source>the picture line would be %n characters long, more than the %1 the quiz reads; the question is written without its picture</source>
        <translation>
            <numerusform>la línea de imagen tendría %n carácter, más de los %1 que lee el cuestionario; la pregunta se escribe sin su imagen</numerusform>
            <numerusform>la línea de imagen tendría %n caracteres, más de los %1 que lee el cuestionario; la pregunta se escribe sin su imagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is neither a regular file, a FIFO nor a character device</source>
        <translation>%1 no es un archivo normal, ni un FIFO ni un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>%1 is a FIFO that no program reads from</source>
        <translation>%1 es un FIFO del que no lee ningún programa</translation>
    </message>
    <message>
        <source>%1: no program reads what is written</source>
        <translation>%1: ningún programa lee lo que se escribe</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows the program in LANGUAGE (de, es, fr, it, pt_BR, or en for English) instead of the desktop&apos;s language.</source>
        <translation>Muestra el programa en LANGUAGE (de, es, fr, it, pt_BR, o en para inglés) en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <source>trivolo --check FILE: checks the question bank FILE and reports its problems.</source>
        <translation>trivolo --check FILE: comprueba el banco de preguntas FILE e informa de sus problemas.</translation>
    </message>
    <message>
        <source>trivolo --convert IN OUT [--to FORMAT]: converts the question bank IN to OUT.</source>
        <translation>trivolo --convert IN OUT [--to FORMAT]: convierte el banco de preguntas IN al archivo OUT.</translation>
    </message>
    <message>
        <source>The format --convert writes: gift, aiken or trivolo.</source>
        <translation>El formato que escribe --convert: gift, aiken o trivolo.</translation>
    </message>
    <message>
        <source>trivolo --edit [FILE]: opens the question bank editor on FILE, or on the bank in the settings.</source>
        <translation>trivolo --edit [FILE]: abre el editor del banco en FILE o, sin él, en el banco de la configuración.</translation>
    </message>
    <message>
        <source>A question bank to open in the editor.</source>
        <translation>Un banco de preguntas que abrir en el editor.</translation>
    </message>
    <message>
        <source>Starts the main window full screen.</source>
        <translation>Abre la ventana principal a pantalla completa.</translation>
    </message>
    <message>
        <source>Prints the results server&apos;s schema, roles&apos; rights included, as a script for psql, and exits.</source>
        <translation>Muestra el esquema del servidor de resultados, con los permisos de los roles, como un script para psql, y termina.</translation>
    </message>
    <message>
        <source>Says whether this machine&apos;s quizzes reach the results server, and why not, and exits.</source>
        <translation>Indica si los cuestionarios de este equipo llegan al servidor de resultados (y, si no, por qué) y termina.</translation>
    </message>
</context>
</TS>
