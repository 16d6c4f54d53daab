<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleGauge</name>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Tempo restante</translation>
    </message>
</context>
<context>
    <name>AdminConfig</name>
    <message>
        <source>Turned off by the administrator (%1).</source>
        <translation>Desativado pelo administrador (%1).</translation>
    </message>
    <message>
        <source>Set by the administrator (%1); it cannot be changed here.</source>
        <translation>Definido pelo administrador (%1); não pode ser alterado aqui.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>tem mais de %1 MB</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>não é texto</translation>
    </message>
    <message>
        <source>&quot;[$i]&quot; fixes the whole file only before its first group</source>
        <translation>“[$i]” só fixa o arquivo inteiro antes do seu primeiro grupo</translation>
    </message>
    <message>
        <source>not a group&apos;s name in brackets, &quot;[name]&quot; or &quot;[name][$i]&quot;</source>
        <translation>não é um nome de grupo entre colchetes, “[nome]” ou “[nome][$i]”</translation>
    </message>
    <message>
        <source>neither a group, a &quot;key=value&quot; entry nor a comment</source>
        <translation>não é um grupo, nem uma entrada “chave=valor”, nem um comentário</translation>
    </message>
    <message>
        <source>not a key, &quot;key&quot; or &quot;key[$i]&quot;, before its &quot;=&quot;</source>
        <translation>antes do seu “=” não há uma chave, “chave” ou “chave[$i]”</translation>
    </message>
    <message>
        <source>a comment after a value (a comment takes a line of its own)</source>
        <translation>um comentário depois de um valor (um comentário ocupa uma linha própria)</translation>
    </message>
    <message>
        <source>a key before the first group, which belongs to no group</source>
        <translation>uma chave antes do primeiro grupo, que não pertence a nenhum grupo</translation>
    </message>
    <message>
        <source>a key under a line that is not understood</source>
        <translation>uma chave abaixo de uma linha não compreendida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the restrictions this program knows</source>
        <translation>“%1” não é uma das restrições que este programa conhece</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a switch (true or false)</source>
        <translation>“%1” não é um valor de liga/desliga (true ou false)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2. Every restriction is on.</source>
        <translation>Não é possível ler %1: %2. Todas as restrições estão ativas.</translation>
    </message>
    <message>
        <source>%1, line %2, not understood: %3. Every restriction is on.</source>
        <extracomment>%1 is the administrator&apos;s file, %2 a line number, %3 what is wrong with the line</extracomment>
        <translation>%1, linha %2, não compreendida: %3. Todas as restrições estão ativas.</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 cannot be read (%2).</source>
        <translation>Desativado: não é possível ler o arquivo do administrador %1 (%2).</translation>
    </message>
    <message>
        <source>Turned off: the administrator&apos;s file %1 is not understood at line %2.</source>
        <translation>Desativado: o arquivo do administrador %1 não é compreendido na linha %2.</translation>
    </message>
</context>
<context>
    <name>AikenFormat</name>
    <message>
        <source>a choice line before any question line</source>
        <translation>uma linha de alternativa antes de qualquer linha de pergunta</translation>
    </message>
    <message>
        <source>choice labels must run A, B, C...: line %1 has %2 where %3 belongs</source>
        <translation>os rótulos das alternativas devem seguir A, B, C...: a linha %1 tem %2 onde deveria estar %3</translation>
    </message>
    <message>
        <source>an ANSWER: line before any question line</source>
        <translation>uma linha ANSWER: antes de qualquer linha de pergunta</translation>
    </message>
    <message>
        <source>a question needs at least two choices</source>
        <translation>uma pergunta precisa de pelo menos duas alternativas</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n resposta, mais do que o questionário oferece (%1)</numerusform>
            <numerusform>%n respostas, mais do que o questionário oferece (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; on line %2 names no choice</source>
        <translation>“%1” na linha %2 não indica nenhuma alternativa</translation>
    </message>
    <message>
        <source>question not complete: line %1 starts another before its ANSWER: line</source>
        <translation>pergunta incompleta: a linha %1 começa outra antes da sua linha ANSWER:</translation>
    </message>
    <message>
        <source>question not complete: the file ends before its ANSWER: line</source>
        <translation>pergunta incompleta: o arquivo termina antes da sua linha ANSWER:</translation>
    </message>
    <message>
        <source>Aiken needs at least two answers</source>
        <translation>o Aiken precisa de pelo menos duas respostas</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than Aiken&apos;s 26 labels</source>
        <translation>
            <numerusform>%n resposta, mais do que os 26 rótulos do Aiken</numerusform>
            <numerusform>%n respostas, mais do que os 26 rótulos do Aiken</numerusform>
        </translation>
    </message>
    <message>
        <source>a question text of fewer than two characters, which Aiken skips</source>
        <translation>um texto de pergunta com menos de dois caracteres, que o Aiken ignora</translation>
    </message>
    <message>
        <source>a question text that reads as a choice or ANSWER: line in Aiken</source>
        <translation>um texto de pergunta que o Aiken lê como linha de alternativa ou linha ANSWER:</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their time limit or weighting: Aiken has no place for them</source>
        <translation>
            <numerusform>%n pergunta perde o tempo limite ou o peso: o Aiken não tem lugar para eles</numerusform>
            <numerusform>%n perguntas perdem o tempo limite ou o peso: o Aiken não tem lugar para eles</numerusform>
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
        <translation>Pressione %1 ou %2 para escolher esta resposta</translation>
    </message>
</context>
<context>
    <name>BankAutosave</name>
    <message>
        <source>The autosave folder %1 is missing, or is not a folder of the user&apos;s own that only the user can write</source>
        <translation>A pasta de salvamento automático %1 não existe ou não é uma pasta do próprio usuário na qual só ele pode gravar</translation>
    </message>
</context>
<context>
    <name>BankCheck</name>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem in a compiler-style line &quot;FILE:LINE: error: ...&quot;.</extracomment>
        <translation>erro</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>question skipped: %1</source>
        <translation>pergunta ignorada: %1</translation>
    </message>
    <message>
        <source>the time limit %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>o tempo limite %1 mantém apenas os 8 bits mais baixos: a pergunta recebe %2</translation>
    </message>
    <message>
        <source>the weighting %1 keeps only its low 8 bits: the question gets %2</source>
        <translation>o peso %1 mantém apenas os 8 bits mais baixos: a pergunta recebe %2</translation>
    </message>
    <message numerus="yes">
        <source>the line is %n characters long; only its first %1 are read</source>
        <translation>
            <numerusform>a linha tem %n caractere; só os primeiros %1 são lidos</numerusform>
            <numerusform>a linha tem %n caracteres; só os primeiros %1 são lidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answer(s); with fewer than two there is nothing to choose</source>
        <translation>
            <numerusform>a linha de respostas tem %n resposta; com menos de duas não há o que escolher</numerusform>
            <numerusform>a linha de respostas tem %n respostas; com menos de duas não há o que escolher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line has %n answers; only the first %1 are offered</source>
        <translation>
            <numerusform>a linha de respostas tem %n resposta; só as primeiras %1 são oferecidas</numerusform>
            <numerusform>a linha de respostas tem %n respostas; só as primeiras %1 são oferecidas</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not at the start of the line; the line is ignored</source>
        <translation>“%1” não está no início da linha; a linha é ignorada</translation>
    </message>
    <message numerus="yes">
        <source>a NUL byte ends the bank here: the last %1 byte(s) of the file, from the NUL byte on, are not read</source>
        <translation>
            <numerusform>um byte NUL encerra o banco aqui: o último byte do arquivo (%1), a partir do byte NUL, não é lido</numerusform>
            <numerusform>um byte NUL encerra o banco aqui: os últimos %1 bytes do arquivo, a partir do byte NUL, não são lidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: Aiken has no place for it</source>
        <translation>
            <numerusform>%n pergunta perde o seu feedback: o Aiken não tem lugar para ele</numerusform>
            <numerusform>%n perguntas perdem o seu feedback: o Aiken não tem lugar para ele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their feedback: a Trivolo bank has no place for it</source>
        <translation>
            <numerusform>%n pergunta perde o seu feedback: um banco Trivolo não tem lugar para ele</numerusform>
            <numerusform>%n perguntas perdem o seu feedback: um banco Trivolo não tem lugar para ele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) lose their picture: Aiken has no place for it</source>
        <translation>
            <numerusform>%n pergunta perde a sua imagem: o Aiken não tem lugar para ela</numerusform>
            <numerusform>%n perguntas perdem a sua imagem: o Aiken não tem lugar para ela</numerusform>
        </translation>
    </message>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Erro: nenhuma pergunta foi encontrada!</translation>
    </message>
    <message>
        <source>%1: error: Cannot open file %1</source>
        <translation>%1: erro: não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>%1: error: %2</source>
        <translation>%1: erro: %2</translation>
    </message>
    <message>
        <source>%1: error: Cannot read file %1</source>
        <translation>%1: erro: não é possível ler o arquivo %1</translation>
    </message>
    <message>
        <source>Start Quiz can use it</source>
        <translation>o botão Iniciar pode usá-lo</translation>
    </message>
    <message>
        <source>Start Quiz asks the questions without the pictures that cannot be shown</source>
        <translation>o botão Iniciar faz as perguntas sem as imagens que não podem ser mostradas</translation>
    </message>
    <message>
        <source>Start Quiz would refuse it</source>
        <translation>o botão Iniciar o recusaria</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pergunta</numerusform>
            <numerusform>%n perguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n erro</numerusform>
            <numerusform>%n erros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>the pictures are named from the folder of %1; copy them beside %2</source>
        <translation>as imagens são procuradas na pasta de %1; copie-as para junto de %2</translation>
    </message>
    <message>
        <source>%1: no question could be converted; %2 not written</source>
        <translation>%1: nenhuma pergunta pôde ser convertida; %2 não foi gravado</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>%1: error: cannot write the file: %2</source>
        <translation>%1: erro: não é possível gravar o arquivo: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the file holds %n bytes; Start Quiz reads a bank of at most %2</source>
        <translation>
            <numerusform>%1: aviso: o arquivo tem %n byte; o botão Iniciar lê um banco de no máximo %2</numerusform>
            <numerusform>%1: aviso: o arquivo tem %n bytes; o botão Iniciar lê um banco de no máximo %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>The questions of a bank that were skipped, in the summaries (&quot;2 skipped&quot;)</extracomment>
        <translation>
            <numerusform>%n ignorada</numerusform>
            <numerusform>%n ignoradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n bytes; Start Quiz refuses it with &quot;Text greater than 32K&quot;</source>
        <translation>
            <numerusform>o arquivo tem mais de %n byte; o botão Iniciar o recusa com “Texto maior que 32K”</numerusform>
            <numerusform>o arquivo tem mais de %n bytes; o botão Iniciar o recusa com “Texto maior que 32K”</numerusform>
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
            <numerusform>%1: %n pergunta convertida de %2 para %3, %4</numerusform>
            <numerusform>%1: %n perguntas convertidas de %2 para %3, %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankCommands</name>
    <message>
        <source>usage: trivolo --convert IN OUT [--to gift|aiken|trivolo]
       trivolo --check FILE</source>
        <extracomment>The bank tools&apos; usage: the program&apos;s name, the option names and the format names stay as they are; IN, OUT and FILE may be translated.</extracomment>
        <translation>uso: trivolo --convert ENTRADA SAÍDA [--to gift|aiken|trivolo]
     trivolo --check ARQUIVO</translation>
    </message>
    <message>
        <source>--check and --convert cannot be used together</source>
        <translation>--check e --convert não podem ser usados juntos</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; for --to</source>
        <translation>formato desconhecido “%1” para --to</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>--check takes one file</source>
        <translation>--check recebe um arquivo</translation>
    </message>
    <message>
        <source>--convert takes an input and an output file</source>
        <translation>--convert recebe um arquivo de entrada e um de saída</translation>
    </message>
</context>
<context>
    <name>BankDocument</name>
    <message>
        <source>Edit Question</source>
        <translation>Editar pergunta</translation>
    </message>
    <message>
        <source>Edit Answers</source>
        <translation>Editar respostas</translation>
    </message>
    <message>
        <source>Edit Answer %1</source>
        <translation>Editar resposta %1</translation>
    </message>
    <message>
        <source>Set Right Answer</source>
        <translation>Definir resposta certa</translation>
    </message>
    <message>
        <source>Set Time Limit</source>
        <translation>Definir tempo limite</translation>
    </message>
    <message>
        <source>Set Weighting</source>
        <translation>Definir peso</translation>
    </message>
    <message>
        <source>Edit Feedback</source>
        <translation>Editar feedback</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Adicionar pergunta</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>Duplicar pergunta</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Excluir pergunta</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move Question</source>
        <translation>Mover pergunta</translation>
    </message>
    <message>
        <source>The bank has no file name yet</source>
        <translation>O banco ainda não tem nome de arquivo</translation>
    </message>
    <message>
        <source>An edited line holds a character that the Windows-1252 code page lacks</source>
        <translation>Uma linha editada contém um caractere que a página de código Windows-1252 não tem</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Não é possível ler o arquivo %1</translation>
    </message>
    <message>
        <source>%1 is too large for a question bank</source>
        <translation>%1 é grande demais para um banco de perguntas</translation>
    </message>
    <message numerus="yes">
        <source>%n comment line(s) of the file are not written again</source>
        <translation>
            <numerusform>%n linha de comentário do arquivo não é gravada novamente</numerusform>
            <numerusform>%n linhas de comentário do arquivo não são gravadas novamente</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Feedback of Answer %1</source>
        <translation>Editar feedback da resposta %1</translation>
    </message>
    <message>
        <source>Set Picture</source>
        <translation>Definir imagem</translation>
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
        <translation>Não é possível abrir o editor do banco de perguntas. %1</translation>
    </message>
    <message>
        <source>%1 cannot be opened in the question bank editor. %2</source>
        <extracomment>%1 is the question bank, %2 why it is not opened (the administrator&apos;s file)</extracomment>
        <translation>Não é possível abrir %1 no editor do banco de perguntas. %2</translation>
    </message>
</context>
<context>
    <name>BankEditorWindow</name>
    <message>
        <source>Question Bank Editor</source>
        <translation>Editor do banco de perguntas</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>&amp;Question:</source>
        <translation>&amp;Pergunta:</translation>
    </message>
    <message>
        <source>Question line length</source>
        <translation>Comprimento da linha da pergunta</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Resposta %1</translation>
    </message>
    <message>
        <source>Answer &amp;1 (right):</source>
        <translation>Resposta &amp;1 (certa):</translation>
    </message>
    <message>
        <source>Answer &amp;%1:</source>
        <translation>Resposta &amp;%1:</translation>
    </message>
    <message>
        <source>Answer line length</source>
        <translation>Comprimento da linha de respostas</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Ri&amp;ght answer:</source>
        <translation>Resposta &amp;certa:</translation>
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
        <translation>P&amp;eso:</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar c&amp;omo...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Add Question</source>
        <translation>Adicionar pergunta</translation>
    </message>
    <message>
        <source>&amp;Add Question</source>
        <translation>&amp;Adicionar pergunta</translation>
    </message>
    <message>
        <source>Duplicate Question</source>
        <translation>Duplicar pergunta</translation>
    </message>
    <message>
        <source>D&amp;uplicate Question</source>
        <translation>D&amp;uplicar pergunta</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Excluir pergunta</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>E&amp;xcluir pergunta</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para ci&amp;ma</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Mo&amp;ver para baixo</translation>
    </message>
    <message>
        <source>Try Question</source>
        <translation>Testar pergunta</translation>
    </message>
    <message>
        <source>&amp;Try Question</source>
        <translation>Testar per&amp;gunta</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texto a localizar</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Localizar (Ctrl+F)</translation>
    </message>
    <message>
        <source>The question bank %1 cannot be opened: %2</source>
        <translation>Não é possível abrir o banco de perguntas %1: %2</translation>
    </message>
    <message>
        <source>Changes to %1 from %2 were not saved. Restore them?</source>
        <translation>As alterações em %1 de %2 não foram salvas. Restaurá-las?</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1 s)</source>
        <translation>Do banco (%1 s)</translation>
    </message>
    <message>
        <source>Default (%1 s)</source>
        <translation>Padrão (%1 s)</translation>
    </message>
    <message>
        <source>Bank&apos;s (%1)</source>
        <translation>Do banco (%1)</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Padrão (%1)</translation>
    </message>
    <message>
        <source>New bank</source>
        <translation>Novo banco</translation>
    </message>
    <message>
        <source>%1[*] - Question Bank Editor</source>
        <translation>%1[*] - Editor do banco de perguntas</translation>
    </message>
    <message>
        <source>Line %1: %2: %3</source>
        <translation>Linha %1: %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No problems: Start Quiz can use the bank.</source>
        <translation>Nenhum problema: o botão Iniciar pode usar o banco.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>An edited line holds a character that the bank&apos;s code page (Windows-1252) lacks. Save the bank as UTF-8?</source>
        <translation>Uma linha editada contém um caractere que a página de código do banco (Windows-1252) não tem. Salvar o banco como UTF-8?</translation>
    </message>
    <message>
        <source>The question bank %1 was not saved: %2</source>
        <translation>O banco de perguntas %1 não foi salvo: %2</translation>
    </message>
    <message>
        <source>Save Question Bank As</source>
        <translation>Salvar banco de perguntas como</translation>
    </message>
    <message numerus="yes">
        <source>A %1 bank cannot hold all of this bank (%n problem(s)):
%2
Save it anyway?</source>
        <translation>
            <numerusform>Um banco %1 não comporta todo este banco (%n problema):
%2
Salvar mesmo assim?</numerusform>
            <numerusform>Um banco %1 não comporta todo este banco (%n problemas):
%2
Salvar mesmo assim?</numerusform>
        </translation>
    </message>
    <message>
        <source>The question bank %1 has unsaved changes. Save them?</source>
        <translation>O banco de perguntas %1 tem alterações não salvas. Salvá-las?</translation>
    </message>
    <message>
        <source>(new)</source>
        <translation>(novo)</translation>
    </message>
    <message>
        <source>New question?</source>
        <translation>Nova pergunta?</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Resposta errada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>“%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Bancos de perguntas (%1)</translation>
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
        <translation>Todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: error: ...&quot;</extracomment>
        <translation>erro</translation>
    </message>
    <message>
        <source>question skipped</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: question skipped: ...&quot;</extracomment>
        <translation>pergunta ignorada</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>The kind of a problem of the bank, as in &quot;Line 3: warning: ...&quot;</extracomment>
        <translation>aviso</translation>
    </message>
    <message numerus="yes">
        <source>Question line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Linha da pergunta: %1 de %n caractere</numerusform>
            <numerusform>Linha da pergunta: %1 de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answer line: %1 of %n character(s)</source>
        <translation>
            <numerusform>Linha de respostas: %1 de %n caractere</numerusform>
            <numerusform>Linha de respostas: %1 de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving writes %1 again as a %2 bank, which leaves out %n thing(s) of it:
%3
Save it anyway?</source>
        <translation>
            <numerusform>Salvar grava %1 novamente como banco %2, o que deixa de fora %n item dele:
%3
Salvar mesmo assim?</numerusform>
            <numerusform>Salvar grava %1 novamente como banco %2, o que deixa de fora %n itens dele:
%3
Salvar mesmo assim?</numerusform>
        </translation>
    </message>
    <message>
        <source>Feedback on answer %1</source>
        <translation>Feedback da resposta %1</translation>
    </message>
    <message>
        <source>Feedback on the question as a whole</source>
        <translation>Feedback sobre a pergunta como um todo</translation>
    </message>
    <message>
        <source>a new bank</source>
        <translation>um novo banco</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>A picture file in the bank&apos;s folder, named from that folder</source>
        <translation>Um arquivo de imagem na pasta do banco, indicado a partir dessa pasta</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>P&amp;rocurar...</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>Procurar uma imagem</translation>
    </message>
    <message>
        <source>Pi&amp;cture:</source>
        <translation>&amp;Imagem:</translation>
    </message>
    <message>
        <source>Alternative text</source>
        <translation>Texto alternativo</translation>
    </message>
    <message>
        <source>What a screen reader says for the picture</source>
        <translation>O que um leitor de tela diz para a imagem</translation>
    </message>
    <message>
        <source>Alternati&amp;ve text:</source>
        <translation>Texto alter&amp;nativo:</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Visualização da imagem</translation>
    </message>
    <message>
        <source>Not shown: %1</source>
        <translation>Não mostrada: %1</translation>
    </message>
    <message>
        <source>Save the bank first: a picture is named from the bank&apos;s folder.</source>
        <translation>Salve o banco primeiro: uma imagem é indicada a partir da pasta do banco.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>%1. A question&apos;s picture is a PNG, JPEG, GIF or WebP file in the bank&apos;s folder %2 or a folder inside it.</source>
        <translation>%1. A imagem de uma pergunta é um arquivo PNG, JPEG, GIF ou WebP na pasta do banco %2 ou em uma pasta dentro dela.</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.webp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The unsaved changes from %1 are kept: opening the bank again offers them.</source>
        <translation>As alterações não salvas de %1 foram guardadas: elas serão oferecidas quando o banco for aberto novamente.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Keep for Later</source>
        <translation>&amp;Guardar para depois</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is no longer on disk (moved or deleted). Save writes it again.</source>
        <translation>%1 não está mais no disco (foi movido ou excluído). Salvar grava o arquivo novamente.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and has been loaded again.</source>
        <translation>%1 foi alterado no disco e foi carregado novamente.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program. Your changes are kept; saving asks whether to load the file again, overwrite it or save your changes under another name.</source>
        <translation>%1 foi alterado no disco por outro programa. As suas alterações foram mantidas; ao salvar, o editor pergunta se você quer carregar o arquivo novamente, sobrescrevê-lo ou salvar as suas alterações com outro nome.</translation>
    </message>
    <message>
        <source>The question bank %1 was changed on disk after the editor read it, by another program or another editor. Reload it (your changes are lost), overwrite it (the changes on disk are lost), or save your changes under another name?</source>
        <translation>O banco de perguntas %1 foi alterado no disco depois que o editor o leu, por outro programa ou outro editor. Recarregá-lo (as suas alterações são perdidas), sobrescrevê-lo (as alterações no disco são perdidas) ou salvar as suas alterações com outro nome?</translation>
    </message>
    <message>
        <source>The changes were not autosaved: %1</source>
        <translation>As alterações não foram salvas automaticamente: %1</translation>
    </message>
</context>
<context>
    <name>BankImport</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) of the bank were skipped:</source>
        <translation>
            <numerusform>%n pergunta do banco foi ignorada:</numerusform>
            <numerusform>%n perguntas do banco foram ignoradas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s) on the bank:</source>
        <translation>
            <numerusform>%n aviso sobre o banco:</numerusform>
            <numerusform>%n avisos sobre o banco:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BankLoad</name>
    <message>
        <source>question %1: %2; it is asked without its picture</source>
        <translation>pergunta %1: %2; ela é feita sem a sua imagem</translation>
    </message>
</context>
<context>
    <name>BankQuestionTableModel</name>
    <message>
        <source>&quot;%1&quot;?</source>
        <extracomment>A time limit in the editor&apos;s table that is not a number: the text as the bank has it.</extracomment>
        <translation>“%1”?</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No time limit, in the editor&apos;s table.</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 s (bank)</source>
        <translation>%1 s (banco)</translation>
    </message>
    <message>
        <source>none (default)</source>
        <translation>nenhum (padrão)</translation>
    </message>
    <message>
        <source>%1 s (default)</source>
        <translation>%1 s (padrão)</translation>
    </message>
    <message>
        <source>%1 (bank)</source>
        <translation>%1 (banco)</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the questions&apos; numbers in the editor&apos;s table.</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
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
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Não é possível ler o arquivo %1</translation>
    </message>
    <message>
        <source>Text greater than 32K</source>
        <translation>Texto maior que 32K</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop quiz program: questions drawn at random from a plain-text question bank, scored, and logged.</source>
        <translation>Um programa de questionários para o computador: perguntas sorteadas de um banco de perguntas em texto simples, pontuadas e registradas.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
</context>
<context>
    <name>ConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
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
        <translation>O tempo acabou</translation>
    </message>
    <message numerus="yes">
        <source>Half time: %n second(s) left</source>
        <extracomment>Spoken by the screen reader when half of a question&apos;s time is gone</extracomment>
        <translation>
            <numerusform>Metade do tempo: falta %n segundo</numerusform>
            <numerusform>Metade do tempo: faltam %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left</source>
        <extracomment>Spoken by the screen reader as a question&apos;s time runs out</extracomment>
        <translation>
            <numerusform>Falta %n segundo</numerusform>
            <numerusform>Faltam %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CuePlayerLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the sound module&apos;s file path</extracomment>
        <translation>%1 é de outra versão do programa</translation>
    </message>
    <message>
        <source>The sound module %1 is missing; install the program again to play sounds.</source>
        <extracomment>%1 is the sound module&apos;s file name</extracomment>
        <translation>O módulo de som %1 está faltando; instale o programa novamente para tocar sons.</translation>
    </message>
    <message>
        <source>The sound module could not be opened (%1); install the program again to play sounds.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>Não foi possível abrir o módulo de som (%1); instale o programa novamente para tocar sons.</translation>
    </message>
    <message>
        <source>The sound player could not be started.</source>
        <translation>Não foi possível iniciar o reprodutor de som.</translation>
    </message>
</context>
<context>
    <name>CueStream</name>
    <message>
        <source>It is not a wave file.</source>
        <translation>Não é um arquivo WAVE.</translation>
    </message>
    <message>
        <source>It has no sound channels.</source>
        <translation>Não tem canais de som.</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Comma-separated files (%1)</source>
        <translation>Arquivos separados por vírgula (%1)</translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation>Arquivos PDF (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos os arquivos (%1)</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>%1 is a FIFO, not a regular file</source>
        <translation>%1 é um FIFO, não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a device, not a regular file</source>
        <translation>%1 é um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is a folder, not a regular file</source>
        <translation>%1 é uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is not a file, not a regular file</source>
        <translation>%1 não é um arquivo, não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (line %2)</source>
        <translation>“%1” não é um número inteiro válido (linha %2)</translation>
    </message>
    <message>
        <source>an empty answer</source>
        <extracomment>Why a question is skipped; completes &quot;question skipped: &quot;.</extracomment>
        <translation>uma resposta vazia</translation>
    </message>
    <message>
        <source>no answer is fully right (partial credit counts as wrong)</source>
        <translation>nenhuma resposta é totalmente certa (crédito parcial conta como errado)</translation>
    </message>
    <message>
        <source>no answer is marked right (=)</source>
        <translation>nenhuma resposta está marcada como certa (=)</translation>
    </message>
    <message>
        <source>several right answers</source>
        <translation>várias respostas certas</translation>
    </message>
    <message>
        <source>fewer than two answers</source>
        <translation>menos de duas respostas</translation>
    </message>
    <message numerus="yes">
        <source>%n answers, more than the quiz offers (%1)</source>
        <translation>
            <numerusform>%n resposta, mais do que o questionário oferece (%1)</numerusform>
            <numerusform>%n respostas, mais do que o questionário oferece (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the question stands right under the &quot;$CATEGORY:&quot; line %1 with no blank line between, so it is read as part of that line (the platforms drop it too)</source>
        <translation>a pergunta está logo abaixo da linha “$CATEGORY:” %1, sem linha em branco entre elas, e por isso é lida como parte dessa linha (as plataformas também a descartam)</translation>
    </message>
    <message>
        <source>a description (no answer block)</source>
        <translation>uma descrição (sem bloco de respostas)</translation>
    </message>
    <message>
        <source>the answer block has no closing &quot;}&quot;</source>
        <translation>o bloco de respostas não tem o “}” de fechamento</translation>
    </message>
    <message>
        <source>more than one answer block</source>
        <translation>mais de um bloco de respostas</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>uma pergunta dissertativa</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>uma pergunta numérica</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>uma pergunta de associação</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>uma pergunta de resposta curta</translation>
    </message>
    <message>
        <source>the question has no text to show</source>
        <translation>a pergunta não tem texto para mostrar</translation>
    </message>
    <message numerus="yes">
        <source>the question holds %n pictures; the quiz shows the first, &quot;%1&quot;</source>
        <translation>
            <numerusform>a pergunta tem %n imagem; o questionário mostra a primeira, “%1”</numerusform>
            <numerusform>a pergunta tem %n imagens; o questionário mostra a primeira, “%1”</numerusform>
        </translation>
    </message>
    <message>
        <source>fewer than two answers, which GIFT reads as another kind of question</source>
        <translation>menos de duas respostas, o que o GIFT lê como outro tipo de pergunta</translation>
    </message>
</context>
<context>
    <name>InOutError</name>
    <message>
        <source>File access denied: %1 is locked by another program</source>
        <translation>Acesso ao arquivo negado: %1 está bloqueado por outro programa</translation>
    </message>
    <message>
        <source>File access denied: %1 cannot be locked, its file system does not support file locks</source>
        <translation>Acesso ao arquivo negado: %1 não pode ser bloqueado, o seu sistema de arquivos não permite bloqueios</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Unidade inválida</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>Your surname</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s surname box</extracomment>
        <translation>Seu sobrenome</translation>
    </message>
    <message>
        <source>Your first name; Enter starts the quiz</source>
        <extracomment>Screen reader&apos;s description of the candidate&apos;s first name box</extracomment>
        <translation>Seu nome; Enter inicia o questionário</translation>
    </message>
    <message>
        <source>The question on show of the questions asked</source>
        <extracomment>Screen reader&apos;s description of the box showing the question&apos;s number, as &quot; 3 / 5&quot;</extracomment>
        <translation>A pergunta mostrada, das perguntas feitas</translation>
    </message>
    <message>
        <source>The points scored so far and their percentage</source>
        <extracomment>Screen reader&apos;s description of the box showing the score</extracomment>
        <translation>Os pontos obtidos até agora e a sua porcentagem</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Screen reader&apos;s description of the area showing the question&apos;s text</extracomment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>Screen reader&apos;s name of the countdown bar</extracomment>
        <translation>Tempo restante</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of a question box</extracomment>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button of an information or error box</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of a message box that informs</extracomment>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Title of a message box that reports an error</extracomment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>Title of a message box that asks Yes or No</extracomment>
        <translation>Pergunta</translation>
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
        <translation>Não é possível criar a pasta dos questionários que aguardam o servidor de resultados: %1</translation>
    </message>
    <message>
        <source>Cannot keep the quiz for the results server in %1: %2</source>
        <translation>Não é possível guardar o questionário para o servidor de resultados em %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) waiting for the server</source>
        <translation>
            <numerusform>%n questionário aguardando o servidor</numerusform>
            <numerusform>%n questionários aguardando o servidor</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a symbolic link, which the outbox never follows</source>
        <translation>é um link simbólico, que a caixa de saída nunca segue</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than the %1 MB a quiz&apos;s record may be</source>
        <extracomment>%1 is a size in MB</extracomment>
        <translation>tem mais que os %1 MB que o registro de um questionário pode ter</translation>
    </message>
    <message>
        <source>The results server has the quiz in %1, but the file could not be removed from the outbox: %2</source>
        <extracomment>%1 is the outbox&apos;s file, %2 why it could not be removed</extracomment>
        <translation>O servidor de resultados já tem o questionário do arquivo %1, mas não foi possível removê-lo da caixa de saída: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n only in memory</source>
        <extracomment>%1 is &quot;N quizzes waiting for the server&quot;</extracomment>
        <translation>
            <numerusform>%1, %n apenas na memória</numerusform>
            <numerusform>%1, %n apenas na memória</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes) set aside</source>
        <translation>
            <numerusform>%n questionário separado</numerusform>
            <numerusform>%n questionários separados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The outbox %1 cannot keep %n quiz(zes): they are lost if the program ends before the server has them.</source>
        <extracomment>%1 is the outbox&apos;s folder</extracomment>
        <translation>
            <numerusform>A caixa de saída %1 não consegue guardar %n questionário: ele se perde se o programa terminar antes que o servidor o receba.</numerusform>
            <numerusform>A caixa de saída %1 não consegue guardar %n questionários: eles se perdem se o programa terminar antes que o servidor os receba.</numerusform>
        </translation>
    </message>
    <message>
        <source>Set aside in %1, as the server cannot take them as they are:</source>
        <extracomment>%1 is the folder of the quizzes set aside</extracomment>
        <translation>Separados em %1, porque o servidor não pode aceitá-los como estão:</translation>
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
        <translation>tem %1 x %2 pixels, mais do que %3 x %3</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture that can be read</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;</extracomment>
        <translation>não é uma imagem PNG, JPEG, GIF ou WebP que possa ser lida</translation>
    </message>
    <message>
        <source>cannot be decoded (%1)</source>
        <extracomment>Completes &quot;Question 3: the picture &quot;NAME&quot; …&quot;; %1 is the image reader&apos;s own reason</extracomment>
        <translation>não pode ser decodificada (%1)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>names no file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>holds a NUL character</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>contém um caractere NUL</translation>
    </message>
    <message>
        <source>is a URL, not a file beside the bank</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>é uma URL, não um arquivo junto ao banco</translation>
    </message>
    <message>
        <source>is an absolute path, not one relative to the bank&apos;s folder</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>é um caminho absoluto, não um caminho relativo à pasta do banco</translation>
    </message>
    <message>
        <source>leaves the bank&apos;s folder (&quot;..&quot;)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>sai da pasta do banco (“..”)</translation>
    </message>
    <message>
        <source>names the bank&apos;s folder, not a file</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>indica a pasta do banco, não um arquivo</translation>
    </message>
    <message>
        <source>is missing: the bank&apos;s folder cannot be found</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>está faltando: a pasta do banco não foi encontrada</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>é um link simbólico para nada</translation>
    </message>
    <message>
        <source>is missing</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>está faltando</translation>
    </message>
    <message>
        <source>leads outside the bank&apos;s folder (a symbolic link)</source>
        <translation>leva para fora da pasta do banco (um link simbólico)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>não pode ser lida</translation>
    </message>
    <message>
        <source>is a folder, not a picture file</source>
        <translation>é uma pasta, não um arquivo de imagem</translation>
    </message>
    <message>
        <source>is not a regular file (a device or a FIFO)</source>
        <translation>não é um arquivo comum (um dispositivo ou um FIFO)</translation>
    </message>
    <message numerus="yes">
        <source>is larger than 10 MB (%1 bytes)</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>
            <numerusform>tem mais de 10 MB (%1 byte)</numerusform>
            <numerusform>tem mais de 10 MB (%1 bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>is larger than 10 MB</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>tem mais de 10 MB</translation>
    </message>
    <message>
        <source>is not a PNG, JPEG, GIF or WebP picture</source>
        <extracomment>Completes &quot;the picture &quot;NAME&quot; ...&quot;.</extracomment>
        <translation>não é uma imagem PNG, JPEG, GIF ou WebP</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 what is wrong with it (&quot;is missing&quot;, &quot;cannot be read&quot;, ...).</extracomment>
        <translation>a imagem “%1” %2</translation>
    </message>
</context>
<context>
    <name>PictureView</name>
    <message>
        <source>Click the picture or press P to see it full size.</source>
        <extracomment>Screen reader&apos;s description of a question&apos;s picture; P is the key that opens it full size</extracomment>
        <translation>Clique na imagem ou pressione P para vê-la em tamanho real.</translation>
    </message>
</context>
<context>
    <name>PictureWindow</name>
    <message>
        <source>Picture: %1</source>
        <translation>Imagem: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreviewLoader</name>
    <message>
        <source>%1 is from another version of the program</source>
        <extracomment>%1 is the print module&apos;s file path</extracomment>
        <translation>%1 é de outra versão do programa</translation>
    </message>
    <message>
        <source>The print module %1 is missing (looked for as %2); install the program again to print.</source>
        <extracomment>%1 is the print module&apos;s file name, %2 the paths looked at, separated by semicolons</extracomment>
        <translation>O módulo de impressão %1 está faltando (procurado como %2); instale o programa novamente para imprimir.</translation>
    </message>
    <message>
        <source>The print module could not be opened (%1); install the program again to print.</source>
        <extracomment>%1 is why, the system&apos;s words for each file tried, separated by semicolons</extracomment>
        <translation>Não foi possível abrir o módulo de impressão (%1); instale o programa novamente para imprimir.</translation>
    </message>
    <message>
        <source>The print preview could not be shown.</source>
        <translation>Não foi possível mostrar a visualização de impressão.</translation>
    </message>
</context>
<context>
    <name>PrintedReports</name>
    <message>
        <source>No quizzes to count.</source>
        <translation>Nenhum questionário para contar.</translation>
    </message>
    <message>
        <source>Quizzes: %1</source>
        <extracomment>The number of quizzes the figures are of</extracomment>
        <translation>Questionários: %1</translation>
    </message>
    <message>
        <source>Mean: %1    Median: %2</source>
        <translation>Média: %1    Mediana: %2</translation>
    </message>
    <message>
        <source>%1 % or more</source>
        <extracomment>A band of scores: the quizzes scoring at least this percentage</extracomment>
        <translation>%1 % ou mais</translation>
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
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>Banco: %1</translation>
    </message>
    <message>
        <source>Review of the quiz</source>
        <extracomment>The title of the printed review of one candidate&apos;s quiz</extracomment>
        <translation>Revisão do questionário</translation>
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
        <translation>Não é possível tocar o arquivo de som “%1”. %2</translation>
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
        <translation>de %1 canais</translation>
    </message>
    <message>
        <source>The sound output could not be opened.</source>
        <translation>Não foi possível abrir a saída de som.</translation>
    </message>
    <message>
        <source>The sound output failed while playing.</source>
        <translation>A saída de som falhou durante a reprodução.</translation>
    </message>
    <message>
        <source>The sound output cannot play %1 sound at %2 Hz.</source>
        <extracomment>%1 is &quot;mono&quot;, &quot;stereo&quot; or &quot;5-channel&quot;, %2 the sampling rate</extracomment>
        <translation>A saída de som não consegue tocar som %1 a %2 Hz.</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Error : No Questions were found !</source>
        <translation>Erro: nenhuma pergunta foi encontrada!</translation>
    </message>
    <message>
        <source>Error : The Number of Questions (%1) is different to the number of sets of Answers (%2) !!</source>
        <translation>Erro: o número de perguntas (%1) é diferente do número de conjuntos de respostas (%2)!!</translation>
    </message>
</context>
<context>
    <name>QuestionPictureArea</name>
    <message>
        <source>Question %1: the picture &quot;%2&quot; %3.</source>
        <extracomment>%1 is the question&apos;s number, %2 the picture&apos;s file name, %3 why it cannot be shown (as &quot;is missing&quot;)</extracomment>
        <translation>Pergunta %1: a imagem “%2” %3.</translation>
    </message>
</context>
<context>
    <name>QuestionStatistics</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the bank</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Feita</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidade</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminação</translation>
    </message>
    <message>
        <source>Mean seconds</source>
        <translation>Segundos em média</translation>
    </message>
    <message>
        <source>Wrong answer chosen most</source>
        <translation>Resposta errada mais escolhida</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>most got it wrong</source>
        <translation>a maioria errou</translation>
    </message>
    <message>
        <source>better candidates got it wrong more</source>
        <translation>os melhores participantes erraram mais</translation>
    </message>
    <message>
        <source>%1 (%2×)</source>
        <extracomment>A wrong answer and the number of times it was chosen, e.g. &quot;Paris (3×)&quot;</extracomment>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Não é possível gravar em %1 (%2)</translation>
    </message>
</context>
<context>
    <name>QuestionStatisticsModel</name>
    <message>
        <source>The share answered right</source>
        <translation>A parcela de respostas certas</translation>
    </message>
    <message>
        <source>How well the question tells stronger candidates from weaker ones: the correlation of its score with the rest of the quiz (-1 to 1)</source>
        <translation>Quanto a pergunta distingue os participantes mais fortes dos mais fracos: a correlação da sua pontuação com o resto do questionário (-1 a 1)</translation>
    </message>
</context>
<context>
    <name>QuestionTrial</name>
    <message numerus="yes">
        <source>The quiz reads 255 characters of a line: the last %n letter(s) of the question are not shown.</source>
        <translation>
            <numerusform>O questionário lê 255 caracteres de uma linha: %n letra final da pergunta não é mostrada.</numerusform>
            <numerusform>O questionário lê 255 caracteres de uma linha: %n letras finais da pergunta não são mostradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The quiz reads 255 characters of a line: %1 is not offered whole.</source>
        <translation>O questionário lê 255 caracteres de uma linha e não oferece %1 por inteiro.</translation>
    </message>
    <message>
        <source>No question is selected.</source>
        <translation>Nenhuma pergunta está selecionada.</translation>
    </message>
    <message>
        <source>The quiz skips this question: %1</source>
        <translation>O questionário ignora esta pergunta: %1</translation>
    </message>
    <message>
        <source>Start Quiz refuses the bank: %1</source>
        <translation>O botão Iniciar recusa o banco: %1</translation>
    </message>
    <message>
        <source>The quiz finds no answer line for this question.</source>
        <translation>O questionário não encontra nenhuma linha de respostas para esta pergunta.</translation>
    </message>
    <message>
        <source>The quiz finds no answer to offer.</source>
        <translation>O questionário não encontra nenhuma resposta para oferecer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>An answer quoted in the trial&apos;s notes: the language&apos;s own quotation marks around %1</extracomment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>QuestionTrialWindow</name>
    <message>
        <source>Question : </source>
        <translation>Pergunta: </translation>
    </message>
    <message>
        <source>Question as shown</source>
        <translation>Pergunta como é mostrada</translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <translation>Escolha a sua resposta: </translation>
    </message>
    <message>
        <source>Try &amp;Again</source>
        <translation>&amp;Tentar novamente</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Try Question %1</source>
        <translation>Testar pergunta %1</translation>
    </message>
    <message>
        <source>Time limit %1 s, weighting %2.</source>
        <translation>Tempo limite de %1 s, peso %2.</translation>
    </message>
    <message>
        <source>No time limit, weighting %1.</source>
        <translation>Sem tempo limite, peso %1.</translation>
    </message>
    <message>
        <source>The right answer, &quot;%1&quot;, is on choice %2 this time.</source>
        <translation>A resposta certa, “%1”, está na alternativa %2 desta vez.</translation>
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
        <translation>Fi&amp;ltro:</translation>
    </message>
    <message>
        <source>Question text</source>
        <translation>Texto da pergunta</translation>
    </message>
    <message>
        <source>Questions of the bank</source>
        <translation>Perguntas do banco</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers file</source>
        <translation>Memória insuficiente para ler o arquivo de respostas</translation>
    </message>
    <message>
        <source>The answers file could not be read: %1.</source>
        <translation>Não foi possível ler o arquivo de respostas: %1.</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings, so no answers are recorded.</source>
        <translation>Nenhum registro de resultados está definido em Arquivo &gt; Configurações, então nenhuma resposta é registrada.</translation>
    </message>
    <message>
        <source>The answers file %1 does not exist yet: no quiz has been recorded.</source>
        <translation>O arquivo de respostas %1 ainda não existe: nenhum questionário foi registrado.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of %1 could not be read.</source>
        <translation>
            <numerusform>%n registro de %1 não pôde ser lido.</numerusform>
            <numerusform>%n registros de %1 não puderam ser lidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>No questions to count.</source>
        <translation>Nenhuma pergunta para contar.</translation>
    </message>
    <message numerus="yes">
        <source>%n finished quiz(zes)</source>
        <translation>
            <numerusform>%n questionário concluído</numerusform>
            <numerusform>%n questionários concluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pergunta</numerusform>
            <numerusform>%n perguntas</numerusform>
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
            <numerusform>%n deixado inacabado, não contado.</numerusform>
            <numerusform>%n deixados inacabados, não contados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) most of the room got wrong (is/are) marked.</source>
        <translation>
            <numerusform>%n pergunta que a maioria da sala errou está marcada.</numerusform>
            <numerusform>%n perguntas que a maioria da sala errou estão marcadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Questions</source>
        <translation>Exportar perguntas</translation>
    </message>
    <message>
        <source>Not enough memory to read the answers</source>
        <translation>Memória insuficiente para ler as respostas</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>Não foi possível ler o servidor de resultados: %1.</translation>
    </message>
    <message>
        <source>E&amp;xport Questions…</source>
        <translation>E&amp;xportar perguntas…</translation>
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
        <translation>certa</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errada</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>o tempo acabou</translation>
    </message>
    <message>
        <source>quiz left</source>
        <translation>questionário abandonado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2% (left unfinished)</source>
        <translation>
            <numerusform>Pontuação: %1 de %n ponto, %2% (deixado inacabado)</numerusform>
            <numerusform>Pontuação: %1 de %n pontos, %2% (deixado inacabado)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Pontuação: %1 de %n ponto, %2%</numerusform>
            <numerusform>Pontuação: %1 de %n pontos, %2%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRecord</name>
    <message>
        <source>it is not a quiz&apos;s record</source>
        <translation>não é o registro de um questionário</translation>
    </message>
    <message>
        <source>it has no quiz id</source>
        <translation>não tem o identificador do questionário</translation>
    </message>
    <message>
        <source>a field of the quiz is missing or not a text</source>
        <translation>falta um campo do questionário, ou ele não é um texto</translation>
    </message>
    <message>
        <source>its start or end is not a date and time</source>
        <translation>o seu início ou fim não é uma data e hora</translation>
    </message>
    <message>
        <source>its time taken is not a number</source>
        <translation>o seu tempo gasto não é um número</translation>
    </message>
    <message>
        <source>its percentage is not a whole number from 0 to 100</source>
        <translation>a sua porcentagem não é um número inteiro de 0 a 100</translation>
    </message>
    <message>
        <source>it has no list of the questions asked</source>
        <translation>não tem a lista das perguntas feitas</translation>
    </message>
    <message>
        <source>a question of the quiz is not recorded whole</source>
        <translation>uma pergunta do questionário não está registrada por inteiro</translation>
    </message>
    <message>
        <source>it ends before it starts</source>
        <translation>termina antes de começar</translation>
    </message>
    <message>
        <source>its time taken is negative or out of range</source>
        <translation>o seu tempo gasto é negativo ou está fora do intervalo</translation>
    </message>
    <message>
        <source>it names no question bank</source>
        <translation>não indica nenhum banco de perguntas</translation>
    </message>
    <message>
        <source>a question of the quiz has a negative time taken</source>
        <translation>uma pergunta do questionário tem um tempo gasto negativo</translation>
    </message>
</context>
<context>
    <name>QuizReview</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the question&apos;s number in the quiz</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Resposta certa</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source> [picture: %1]</source>
        <extracomment>Added after a question&apos;s text; %1 is the file name of its picture</extracomment>
        <translation> [imagem: %1]</translation>
    </message>
    <message>
        <source>time ran out</source>
        <translation>o tempo acabou</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Points earned of the points the question could give</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>Score: %1 of %n points, %2%</source>
        <translation>
            <numerusform>Pontuação: %1 de %n ponto, %2%</numerusform>
            <numerusform>Pontuação: %1 de %n pontos, %2%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizRules</name>
    <message numerus="yes">
        <source>You will now be asked %n questions at random</source>
        <extracomment>The first of three lines; the next one goes on &quot;out of a set of ... questions.&quot;</extracomment>
        <translation>
            <numerusform>Agora você vai responder a %n pergunta sorteada</numerusform>
            <numerusform>Agora você vai responder a %n perguntas sorteadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>out of a set of %n questions. </source>
        <translation>
            <numerusform>de um conjunto de %n pergunta. </numerusform>
            <numerusform>de um conjunto de %n perguntas. </numerusform>
        </translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start the Quiz.  Good Luck !</source>
        <extracomment>%1 is the caption of the button, &quot;Go to the First Question&quot;</extracomment>
        <translation>Pressione o botão “%1” para começar o questionário.  Boa sorte!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you got a perfect score !</source>
        <translation>O questionário terminou - e você conseguiu a pontuação máxima!</translation>
    </message>
    <message>
        <source>Keep up the superb work !</source>
        <translation>Continue com esse trabalho excelente!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored extremely well !</source>
        <translation>O questionário terminou - e você foi extremamente bem!</translation>
    </message>
    <message>
        <source>Keep up the excellent work !</source>
        <translation>Continue com esse ótimo trabalho!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored very well !</source>
        <translation>O questionário terminou - e você foi muito bem!</translation>
    </message>
    <message>
        <source>Keep up the great work !</source>
        <translation>Continue com esse belo trabalho!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored well !</source>
        <translation>O questionário terminou - e você foi bem!</translation>
    </message>
    <message>
        <source>Keep up the good work !</source>
        <translation>Continue com esse bom trabalho!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you didn&apos;t score very well !</source>
        <translation>O questionário terminou - e você não foi muito bem!</translation>
    </message>
    <message>
        <source>More work is needed !</source>
        <translation>É preciso estudar mais!</translation>
    </message>
    <message>
        <source>The Quiz is now over - and you scored badly !</source>
        <translation>O questionário terminou - e você foi mal!</translation>
    </message>
    <message>
        <source>A lot more work is needed !</source>
        <translation>É preciso estudar muito mais!</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>Go to the First Question</source>
        <translation>Ir para a primeira pergunta</translation>
    </message>
    <message>
        <source>Go to the Next Question</source>
        <translation>Ir para a próxima pergunta</translation>
    </message>
    <message>
        <source>Finish the Quiz</source>
        <translation>Concluir o questionário</translation>
    </message>
    <message>
        <source>You must enter your Surname and First Name before proceeding with the Quiz.</source>
        <translation>Você precisa informar o seu sobrenome e o seu nome antes de continuar com o questionário.</translation>
    </message>
    <message>
        <source>Every question of the bank has been asked</source>
        <translation>Todas as perguntas do banco já foram feitas</translation>
    </message>
    <message numerus="yes">
        <source>Your Surname and First Name may have at most %n characters each. Please shorten them before proceeding with the Quiz.</source>
        <translation>
            <numerusform>O seu sobrenome e o seu nome podem ter no máximo %n caractere cada. Encurte-os antes de continuar com o questionário.</numerusform>
            <numerusform>O seu sobrenome e o seu nome podem ter no máximo %n caracteres cada. Encurte-os antes de continuar com o questionário.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Não é possível gravar em %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsFigures</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n row(s)</source>
        <extracomment>The rows the filter shows, of all the rows of the results log</extracomment>
        <translation>
            <numerusform>%1 de %n linha</numerusform>
            <numerusform>%1 de %n linhas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsLogReader</name>
    <message numerus="yes">
        <source>%n line(s) could not be read: %1</source>
        <translation>
            <numerusform>%n linha não pôde ser lida: %1</numerusform>
            <numerusform>%n linhas não puderam ser lidas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsReport</name>
    <message>
        <source>Trivolo report</source>
        <extracomment>The title a saved PDF report gives itself</extracomment>
        <translation>Relatório do Trivolo</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Não é possível gravar em %1 (%2)</translation>
    </message>
    <message>
        <source>Print Preview: %1</source>
        <translation>Visualizar impressão: %1</translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo informado</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt&apos;s SQL module is not installed (on Debian, the package libqt6sql6-psql)</source>
        <translation>O driver PostgreSQL do módulo SQL do Qt não está instalado (no Debian, o pacote libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>Cannot reach the results server %1: %2</source>
        <translation>Não é possível alcançar o servidor de resultados %1: %2</translation>
    </message>
    <message>
        <source>The results server %1 refused the connection&apos;s settings: %2</source>
        <translation>O servidor de resultados %1 recusou as configurações da conexão: %2</translation>
    </message>
    <message>
        <source>The results server %1 cannot say its tables&apos; version: %2</source>
        <translation>O servidor de resultados %1 não consegue informar a versão das suas tabelas: %2</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1 (%2): %3</source>
        <extracomment>%2 is the step that failed (a migration&apos;s name, or &quot;lock&quot;, &quot;version table&quot;, &quot;version&quot;)</extracomment>
        <translation>Não é possível criar as tabelas de resultados em %1 (%2): %3</translation>
    </message>
    <message>
        <source>Cannot make the results tables on %1: %2</source>
        <translation>Não é possível criar as tabelas de resultados em %1: %2</translation>
    </message>
    <message>
        <source>version table</source>
        <extracomment>A step of making the results tables: the lock, the schema and the table of its versions</extracomment>
        <translation>tabela de versões</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>A step of making the results tables: reading their version</extracomment>
        <translation>versão</translation>
    </message>
    <message>
        <source>The results server %1 did not take the quiz of %2 %3: %4</source>
        <extracomment>%2 is the first name, %3 the surname of the candidate</extracomment>
        <translation>O servidor de resultados %1 não aceitou o questionário de %2 %3: %4</translation>
    </message>
    <message>
        <source>The results server %1 did not give its results: %2</source>
        <translation>O servidor de resultados %1 não forneceu os seus resultados: %2</translation>
    </message>
    <message>
        <source>The results server %1 did not give its answers: %2</source>
        <translation>O servidor de resultados %1 não forneceu as suas respostas: %2</translation>
    </message>
    <message>
        <source>the connection&apos;s client library cannot be reached</source>
        <translation>a biblioteca cliente da conexão não está acessível</translation>
    </message>
    <message numerus="yes">
        <source>it did not answer within %n seconds, perhaps because another session holds the results tables locked (%1)</source>
        <translation>
            <numerusform>o servidor não respondeu dentro de %n segundo, talvez porque outra sessão mantém as tabelas de resultados bloqueadas (%1)</numerusform>
            <numerusform>o servidor não respondeu dentro de %n segundos, talvez porque outra sessão mantém as tabelas de resultados bloqueadas (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>The results server %1 cannot say the rights of the role %2: %3</source>
        <translation>O servidor de resultados %1 não consegue informar as permissões do papel %2: %3</translation>
    </message>
    <message>
        <source>The database&apos;s administrator applies this version&apos;s schema as its owner: see trivolo --server-schema.</source>
        <translation>O administrador do banco de dados, como proprietário do esquema, aplica o esquema desta versão: veja trivolo --server-schema.</translation>
    </message>
</context>
<context>
    <name>ResultsServerLink</name>
    <message>
        <source>The outbox cannot keep quizzes for the server</source>
        <translation>A caixa de saída não consegue guardar questionários para o servidor</translation>
    </message>
    <message>
        <source>The results server takes the quizzes again.</source>
        <translation>O servidor de resultados voltou a aceitar os questionários.</translation>
    </message>
</context>
<context>
    <name>ResultsTableModel</name>
    <message>
        <source>Surname</source>
        <translation>Sobrenome</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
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
        <translation>Nome ou data</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;char</translation>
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
        <translation>A página mostrada, em uma visualização de impressão, para imprimir</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Salvar P&amp;DF…</translation>
    </message>
    <message>
        <source>The page on view as a PDF file</source>
        <translation>A página mostrada, como arquivo PDF</translation>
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
        <translation>Resultados de</translation>
    </message>
    <message>
        <source>Room (machine)</source>
        <translation>Sala (computador)</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Re&amp;view…</source>
        <translation>Re&amp;visar…</translation>
    </message>
    <message>
        <source>The answers of the quiz selected, to read, print or save as PDF</source>
        <translation>As respostas do questionário selecionado, para ler, imprimir ou salvar como PDF</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Perguntas</translation>
    </message>
    <message>
        <source>Results server: %1</source>
        <translation>Servidor de resultados: %1</translation>
    </message>
    <message>
        <source>No results log is set in File &gt; Settings.</source>
        <translation>Nenhum registro de resultados está definido em Arquivo &gt; Configurações.</translation>
    </message>
    <message>
        <source>Results log: %1</source>
        <translation>Registro de resultados: %1</translation>
    </message>
    <message>
        <source>Not enough memory to read the results</source>
        <translation>Memória insuficiente para ler os resultados</translation>
    </message>
    <message>
        <source>Not enough memory to read the log</source>
        <translation>Memória insuficiente para ler o registro</translation>
    </message>
    <message>
        <source>The results log does not exist yet: no quiz has been logged.</source>
        <translation>O registro de resultados ainda não existe: nenhum questionário foi registrado.</translation>
    </message>
    <message>
        <source>The results server could not be read: %1.</source>
        <translation>Não foi possível ler o servidor de resultados: %1.</translation>
    </message>
    <message>
        <source>The results log could not be read: %1.</source>
        <translation>Não foi possível ler o registro de resultados: %1.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>No results log</source>
        <translation>Nenhum registro de resultados</translation>
    </message>
    <message>
        <source>%1, filtered by “%2”</source>
        <extracomment>%1 is the results log, %2 the filter&apos;s text</extracomment>
        <translation>%1, filtrado por “%2”</translation>
    </message>
    <message>
        <source>Select the quiz to review in the table first.</source>
        <translation>Selecione primeiro na tabela o questionário a revisar.</translation>
    </message>
    <message>
        <source>No answers of %1 %2&apos;s quiz are recorded in %3.</source>
        <translation>Nenhuma resposta do questionário de %1 %2 está registrada em %3.</translation>
    </message>
    <message>
        <source>Review: %1, %2</source>
        <translation>Revisão: %1, %2</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>Read the results again (F5)</source>
        <translation>Ler os resultados novamente (F5)</translation>
    </message>
    <message>
        <source>%1, room %2</source>
        <translation>%1, sala %2</translation>
    </message>
    <message>
        <source>%1, bank %2</source>
        <translation>%1, banco %2</translation>
    </message>
    <message>
        <source>Refre&amp;sh</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>%1 The rows shown are those it gave at %2.</source>
        <extracomment>%1 says why the server could not be read, %2 is the time of the reading shown</extracomment>
        <translation>%1 As linhas mostradas são as que ele forneceu em %2.</translation>
    </message>
    <message>
        <source>%1, as read at %2</source>
        <extracomment>%1 is the results server, %2 the time its rows were read</extracomment>
        <translation>%1, conforme lido em %2</translation>
    </message>
</context>
<context>
    <name>ReviewWindow</name>
    <message>
        <source>Review Last Quiz</source>
        <translation>Revisar o último questionário</translation>
    </message>
    <message>
        <source>Questions asked</source>
        <translation>Perguntas feitas</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save P&amp;DF…</source>
        <translation>Salvar P&amp;DF…</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
</context>
<context>
    <name>RoomRestrictions</name>
    <message>
        <source>A quiz is in progress. Exit and leave it unfinished? An unfinished quiz is not logged.</source>
        <translation>Um questionário está em andamento. Sair e deixá-lo inacabado? Um questionário inacabado não é registrado.</translation>
    </message>
    <message>
        <source>A quiz is in progress: the administrator does not allow leaving it before its end.</source>
        <translation>Um questionário está em andamento: o administrador não permite sair antes do fim.</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The results server&apos;s address in the administrator&apos;s file is not usable: %1</source>
        <extracomment>%1 says what is wrong with the address</extracomment>
        <translation>O endereço do servidor de resultados no arquivo do administrador não pode ser usado: %1</translation>
    </message>
    <message>
        <source>write it as postgresql://host:port/database?user=name</source>
        <translation>escreva-o como postgresql://servidor:porta/banco?user=nome</translation>
    </message>
    <message>
        <source>it holds a password. Take the password out of the address and put it in ~/.pgpass (or the file PGPASSFILE names) of each machine&apos;s user</source>
        <translation>ele contém uma senha. Tire a senha do endereço e coloque-a no ~/.pgpass (ou no arquivo indicado por PGPASSFILE) do usuário de cada computador</translation>
    </message>
    <message>
        <source>sslmode must be one of %1</source>
        <translation>sslmode deve ser um de %1</translation>
    </message>
    <message>
        <source>it has a setting this program does not know: %1</source>
        <translation>ele tem uma configuração que este programa não conhece: %1</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>ele não indica nenhum servidor</translation>
    </message>
    <message>
        <source>it names no database (postgresql://host:port/database)</source>
        <translation>ele não indica nenhum banco de dados (postgresql://servidor:porta/banco)</translation>
    </message>
    <message>
        <source>it names no user (?user=name)</source>
        <translation>ele não indica nenhum usuário (?user=nome)</translation>
    </message>
    <message>
        <source>a name in it holds spaces or control characters</source>
        <translation>um nome nele contém espaços ou caracteres de controle</translation>
    </message>
    <message>
        <source>its port is out of range</source>
        <translation>a sua porta está fora do intervalo</translation>
    </message>
    <message>
        <source>sslrootcert must name a file of root certificates</source>
        <translation>sslrootcert deve indicar um arquivo de certificados raiz</translation>
    </message>
</context>
<context>
    <name>ServerStatus</name>
    <message>
        <source>No results server is named: the administrator&apos;s file has no [results] database=.</source>
        <translation>Nenhum servidor de resultados foi indicado: o arquivo do administrador não tem [results] database=.</translation>
    </message>
    <message>
        <source>The results server %1 answers to the role %2; its schema is at step %3 of %4.</source>
        <translation>O servidor de resultados %1 responde ao papel %2; o seu esquema está na etapa %3 de %4.</translation>
    </message>
    <message>
        <source>The role may add quizzes.</source>
        <translation>O papel pode adicionar questionários.</translation>
    </message>
    <message>
        <source>The role %1 may not add quizzes: run the server&apos;s schema script (trivolo --server-schema) with -v room_role=%1.</source>
        <translation>O papel %1 não pode adicionar questionários: execute o script do esquema do servidor (trivolo --server-schema) com -v room_role=%1.</translation>
    </message>
    <message>
        <source>The role may read the results.</source>
        <translation>O papel pode ler os resultados.</translation>
    </message>
    <message>
        <source>The role may not read the results.</source>
        <translation>O papel não pode ler os resultados.</translation>
    </message>
    <message>
        <source>No quiz waits in the outbox %1.</source>
        <translation>Nenhum questionário aguarda na caixa de saída %1.</translation>
    </message>
    <message>
        <source>In the outbox %1: %2.</source>
        <translation>Na caixa de saída %1: %2.</translation>
    </message>
    <message>
        <source>The last try stopped: %1</source>
        <translation>A última tentativa foi interrompida: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>--language %1 is not used. %2</source>
        <extracomment>%1 is the language asked for; %2 says the administrator fixed it, naming the file</extracomment>
        <translation>--language %1 não é usado. %2</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message numerus="yes">
        <source>The setting %1 in %2 holds a path of %n characters, longer than the %3 the program can use, so &quot;%4&quot; is used in its place. The file keeps the long path; choose a file with a shorter path in File &gt; Settings.</source>
        <translation>
            <numerusform>A configuração %1 em %2 contém um caminho de %n caractere, mais longo que os %3 que o programa pode usar, então “%4” é usado no lugar. O arquivo mantém o caminho longo; escolha um arquivo com um caminho mais curto em Arquivo &gt; Configurações.</numerusform>
            <numerusform>A configuração %1 em %2 contém um caminho de %n caracteres, mais longo que os %3 que o programa pode usar, então “%4” é usado no lugar. O arquivo mantém o caminho longo; escolha um arquivo com um caminho mais curto em Arquivo &gt; Configurações.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SoundCues</name>
    <message>
        <source>Unable to play the sound file &quot;%1&quot;.</source>
        <extracomment>%1 is the sound file&apos;s name</extracomment>
        <translation>Não é possível tocar o arquivo de som “%1”.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The Trivolo developers, December 2026</source>
        <extracomment>A fixed-size label (225 pixels) of the About box</extracomment>
        <translation>Equipe do Trivolo, dezembro de 2026</translation>
    </message>
    <message>
        <source>Developed using C++20 and Qt 6 on Debian.</source>
        <extracomment>A fixed-size label (305 pixels, wraps) of the About box</extracomment>
        <translation>Desenvolvido com C++20 e Qt 6 no Debian.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Trivolo developers.</source>
        <extracomment>A fixed-size label (305 pixels) of the About box</extracomment>
        <translation>Copyright (C) 2026 Os desenvolvedores do Trivolo.</translation>
    </message>
    <message>
        <source>Trivolo on the web:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>O Trivolo na web:</translation>
    </message>
    <message>
        <source>Hey, don&apos;t poke me there !!</source>
        <translation>Ei, não me cutuque aí!!</translation>
    </message>
    <message>
        <source>Free System Resources :</source>
        <extracomment>A fixed-size label (151 pixels) of the About box</extracomment>
        <translation>Recursos livres:</translation>
    </message>
    <message>
        <source>Free %</source>
        <extracomment>A fixed-size label (50 pixels) of the About box, replaced by the percentage once shown</extracomment>
        <translation>% livre</translation>
    </message>
    <message>
        <source>Click to copy EMail Address to Windows&apos; Clipboard.</source>
        <translation>Clique para copiar o endereço de e-mail para a área de transferência.</translation>
    </message>
    <message>
        <source>Click to copy WEB Page Address to Windows&apos; Clipboard.</source>
        <translation>Clique para copiar o endereço da página web para a área de transferência.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the About box; keep it short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Trivolo v1.0 ...</source>
        <translation>Sobre o Trivolo v1.0...</translation>
    </message>
    <message>
        <source>Send comments / email to:</source>
        <extracomment>A fixed-size label (153 pixels, wraps) of the About box</extracomment>
        <translation>Comentários / e-mail:</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The free memory as a percentage</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator): %1</source>
        <translation>Configurações (gerenciadas pelo administrador): %1</translation>
    </message>
    <message>
        <source>Bank and log folder: %1</source>
        <translation>Pasta do banco e do registro: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Configurações: %1</translation>
    </message>
    <message>
        <source>Settings (managed by the administrator; %1): %2</source>
        <translation>Configurações (gerenciadas pelo administrador; %1): %2</translation>
    </message>
    <message>
        <source>The last try to reach the results server failed</source>
        <translation>A última tentativa de acessar o servidor de resultados falhou</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <extracomment>An error&apos;s report with no more to say; it is followed by a full stop</extracomment>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>TMainForm1</name>
    <message>
        <source>Question :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) showing the question&apos;s number; keep it short</extracomment>
        <translation>Pergunta:</translation>
    </message>
    <message>
        <source>Score So Far :</source>
        <extracomment>Label of a fixed-size box of the main window (91 pixels wide) showing the score; keep it short</extracomment>
        <translation>Pontuação:</translation>
    </message>
    <message>
        <source>Question : </source>
        <extracomment>Title of the frame around the question&apos;s text</extracomment>
        <translation>Pergunta: </translation>
    </message>
    <message>
        <source>Select Your Answer : </source>
        <extracomment>Title of the frame around the answer choices</extracomment>
        <translation>Escolha a sua resposta: </translation>
    </message>
    <message>
        <source>Go To Next Question</source>
        <extracomment>Caption of a fixed-size button of the main window (233 pixels wide); keep it short</extracomment>
        <translation>Ir para a próxima pergunta</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide) that ends the program; keep it short</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <extracomment>Caption of a fixed-size button of the main window (89 pixels wide); keep it short</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Surname :</source>
        <extracomment>Label of a fixed-size box of the main window (66 pixels wide) beside the candidate&apos;s surname; keep it short</extracomment>
        <translation>Sobrenome:</translation>
    </message>
    <message>
        <source>First Name :</source>
        <extracomment>Label of a fixed-size box of the main window (79 pixels wide) beside the candidate&apos;s first name; keep it short</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Res&amp;ults</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;View Readme file</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Ver o arquivo Leia-me</translation>
    </message>
    <message>
        <source>View &amp;Shareware Catalog</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>Ver o &amp;catálogo shareware</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Entry of the main window&apos;s Help menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Review &amp;Last Quiz</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>Revisar o ú&amp;ltimo questionário</translation>
    </message>
    <message>
        <source>&amp;Edit Question Bank…</source>
        <extracomment>Entry of the main window&apos;s File menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Editar banco de perguntas…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <extracomment>Menu of the main window&apos;s menu bar; its access key is unique in the bar</extracomment>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>&amp;Seconds Left</source>
        <extracomment>Entry of the main window&apos;s View menu; its access key is unique in the menu</extracomment>
        <translation>&amp;Segundos restantes</translation>
    </message>
    <message>
        <source>Please press the &quot;%1&quot; button to start.</source>
        <extracomment>%1 is the caption of the Start Quiz button</extracomment>
        <translation>Pressione o botão “%1” para começar.</translation>
    </message>
    <message>
        <source>Welcome to Trivolo v1.0 !</source>
        <translation>Bem-vindo ao Trivolo v1.0!</translation>
    </message>
</context>
<context>
    <name>TMediaPlayer</name>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the sound file&apos;s path, %2 why it cannot be played, a whole sentence</extracomment>
        <translation>Não é possível tocar o arquivo de som “%1”. %2</translation>
    </message>
</context>
<context>
    <name>TSettings_Form</name>
    <message>
        <source>Trivolo Settings :</source>
        <translation>Configurações do Trivolo:</translation>
    </message>
    <message>
        <source> Quiz Question and Answer File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Arquivo de perguntas e respostas:  </translation>
    </message>
    <message>
        <source>Select Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Escolher P+R</translation>
    </message>
    <message>
        <source>Select the Quiz Question and Answer File.</source>
        <translation>Escolher o arquivo de perguntas e respostas.</translation>
    </message>
    <message>
        <source>Edit Q+A</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Editar P+R</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Question and Answer File.</source>
        <translation>Ver / editar o arquivo de perguntas e respostas.</translation>
    </message>
    <message>
        <source>Quiz Question and Answer File.</source>
        <translation>Arquivo de perguntas e respostas.</translation>
    </message>
    <message>
        <source> Quiz Results Log File :  </source>
        <extracomment>The title of a fixed-size frame (417 pixels) of the settings dialog</extracomment>
        <translation> Registro de resultados:  </translation>
    </message>
    <message>
        <source>Select Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Select the Quiz Results Log File.</source>
        <translation>Escolher o registro de resultados.</translation>
    </message>
    <message>
        <source>View Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Ver registro</translation>
    </message>
    <message>
        <source>View / Edit the Quiz Results Log File.</source>
        <translation>Ver / editar o registro de resultados.</translation>
    </message>
    <message>
        <source>Reset Log</source>
        <extracomment>Caption of a fixed-size button (81 pixels) of the settings dialog; keep it short</extracomment>
        <translation>Zerar registro</translation>
    </message>
    <message>
        <source>Reset / Erase the Quiz Results Log File.</source>
        <translation>Zerar / apagar o registro de resultados.</translation>
    </message>
    <message>
        <source>Quiz Results Log File.</source>
        <translation>Registro de resultados.</translation>
    </message>
    <message>
        <source>Default Time in Seconds for Question Answering.</source>
        <translation>Tempo padrão em segundos para responder a uma pergunta.</translation>
    </message>
    <message>
        <source>Default Answer Time Limit :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Tempo limite padrão:</translation>
    </message>
    <message>
        <source>(0 = No Time Limit)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(0 = sem limite)</translation>
    </message>
    <message>
        <source>Default Question Weighting / Score.</source>
        <translation>Peso / pontuação padrão de uma pergunta.</translation>
    </message>
    <message>
        <source>Default Question Weighting :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Peso padrão da pergunta:</translation>
    </message>
    <message>
        <source>Number of Questions to Ask.</source>
        <translation>Número de perguntas a fazer.</translation>
    </message>
    <message>
        <source>Number of Questions to Ask :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Número de perguntas a fazer:</translation>
    </message>
    <message>
        <source>Play Sounds during Quiz</source>
        <extracomment>A fixed-size check box (401 pixels) of the settings dialog</extracomment>
        <translation>Tocar sons durante o questionário</translation>
    </message>
    <message>
        <source>Delay (in Milliseconds) between displaying each letter of a Question.</source>
        <translation>Intervalo (em milissegundos) entre a exibição de cada letra de uma pergunta.</translation>
    </message>
    <message>
        <source>Delay Between Question Letters Display :</source>
        <extracomment>A label of the settings dialog that must end before the field beside it (240 pixels)</extracomment>
        <translation>Intervalo entre as letras:</translation>
    </message>
    <message>
        <source>(in Milliseconds)</source>
        <extracomment>A label of the settings dialog right of a field, with 113 pixels to the dialog&apos;s edge</extracomment>
        <translation>(em milissegundos)</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Caption of a fixed-size button (77 pixels, with an icon) of the settings dialog; keep it short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bank and log folder:</source>
        <extracomment>The first line of a fixed-size label (172 pixels) of the settings dialog</extracomment>
        <translation>Pasta do banco e do registro:</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>The first line of a fixed-size label (175 pixels) of the settings dialog</extracomment>
        <translation>Arquivo de configurações:</translation>
    </message>
    <message numerus="yes">
        <source>The path of the chosen file is longer than %n character(s). Please choose a file with a shorter path.</source>
        <translation>
            <numerusform>O caminho do arquivo escolhido tem mais de %n caractere. Escolha um arquivo com um caminho mais curto.</numerusform>
            <numerusform>O caminho do arquivo escolhido tem mais de %n caracteres. Escolha um arquivo com um caminho mais curto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Empty the results log %1? Its %n result(s) will be lost.</source>
        <translation>
            <numerusform>Esvaziar o registro de resultados %1? O seu %n resultado será perdido.</numerusform>
            <numerusform>Esvaziar o registro de resultados %1? Os seus %n resultados serão perdidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The results log %1 was emptied.</source>
        <translation>O registro de resultados %1 foi esvaziado.</translation>
    </message>
    <message>
        <source>The results log %1 is empty.</source>
        <translation>O registro de resultados %1 está vazio.</translation>
    </message>
    <message>
        <source>Question banks (%1)</source>
        <translation>Bancos de perguntas (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos os arquivos (%1)</translation>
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
        <translation> Abra %1 com um editor de texto de sua preferência.</translation>
    </message>
    <message>
        <source>No program to show text files was found: neither the desktop&apos;s opener %1 nor one of the text editors %2 is on the program search path (PATH).</source>
        <extracomment>%1 is the name of the desktop&apos;s opener program (as xdg-open), %2 a list of text editors&apos; names</extracomment>
        <translation>Nenhum programa para mostrar arquivos de texto foi encontrado: nem o abridor do ambiente de trabalho %1 nem um dos editores de texto %2 está no caminho de busca de programas (PATH).</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener %1 could not open %2 (%3), and none of the text editors %4 is on the program search path (PATH).</source>
        <extracomment>%1 is the desktop&apos;s opener program (as xdg-open), %2 a file&apos;s full path, %3 how the opener ended (as &quot;exit status 4&quot;), %4 a list of text editors&apos; names</extracomment>
        <translation>O abridor do ambiente de trabalho %1 não conseguiu abrir %2 (%3), e nenhum dos editores de texto %4 está no caminho de busca de programas (PATH).</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <extracomment>How the desktop&apos;s opener ended: %1 is its exit status, a number</extracomment>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>it stopped before it had finished</source>
        <extracomment>How the desktop&apos;s opener ended</extracomment>
        <translation>ele parou antes de terminar</translation>
    </message>
    <message>
        <source>No Log File to View.</source>
        <extracomment>Told when the settings name no results log to show</extracomment>
        <translation>Nenhum arquivo de registro para ver.</translation>
    </message>
    <message>
        <source>Vornix&apos;s Shareware Catalog is not in the same directory as %1.  The required file &apos;catalog.txt&apos; was included in the distribution ZIP file.  Please unzip this file and try again.</source>
        <extracomment>%1 is the program&apos;s product name</extracomment>
        <translation>O catálogo shareware da Vornix não está no mesmo diretório que %1.  O arquivo necessário “catalog.txt” foi incluído no arquivo ZIP de distribuição.  Descompacte esse arquivo e tente novamente.</translation>
    </message>
</context>
<context>
    <name>TrivoloBankFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>an empty answer, which a Trivolo answer line cannot hold</source>
        <translation>uma resposta vazia, que uma linha de respostas do Trivolo não comporta</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; holds &quot;::&quot;, which a Trivolo answer line cannot hold</source>
        <translation>a resposta “%1” contém “::”, que uma linha de respostas do Trivolo não comporta</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; begins or ends with &quot;:&quot;, which a Trivolo answer line cannot hold</source>
        <translation>a resposta “%1” começa ou termina com “:”, que uma linha de respostas do Trivolo não comporta</translation>
    </message>
    <message numerus="yes">
        <source>the question line is %n characters long; the quiz shows its first %1</source>
        <translation>
            <numerusform>a linha da pergunta tem %n caractere; o questionário mostra os primeiros %1</numerusform>
            <numerusform>a linha da pergunta tem %n caracteres; o questionário mostra os primeiros %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line would be %1 characters long; the quiz reads only its first %2, which leave %n answer(s)</source>
        <translation>
            <numerusform>a linha de respostas teria %1 caracteres; o questionário lê só os primeiros %2, o que deixa %n resposta</numerusform>
            <numerusform>a linha de respostas teria %1 caracteres; o questionário lê só os primeiros %2, o que deixa %n respostas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the answer line is %1 characters long; the quiz reads only its first %2 and loses the answer(s) %3</source>
        <translation>
            <numerusform>a linha de respostas tem %1 caracteres; o questionário lê só os primeiros %2 e perde a resposta %3</numerusform>
            <numerusform>a linha de respostas tem %1 caracteres; o questionário lê só os primeiros %2 e perde as respostas %3</numerusform>
        </translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be named on an &quot;I::&quot; line; the question is written without it</source>
        <translation>a imagem “%1” não pode ser indicada em uma linha “I::”; a pergunta é gravada sem ela</translation>
    </message>
    <message numerus="yes">
        <source>the picture line would be %n characters long, more than the %1 the quiz reads; the question is written without its picture</source>
        <translation>
            <numerusform>a linha da imagem teria %n caractere, mais que os %1 que o questionário lê; a pergunta é gravada sem a sua imagem</numerusform>
            <numerusform>a linha da imagem teria %n caracteres, mais que os %1 que o questionário lê; a pergunta é gravada sem a sua imagem</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is neither a regular file, a FIFO nor a character device</source>
        <translation>%1 não é um arquivo comum, nem um FIFO, nem um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>%1 is a FIFO that no program reads from</source>
        <translation>%1 é um FIFO do qual nenhum programa lê</translation>
    </message>
    <message>
        <source>%1: no program reads what is written</source>
        <translation>%1: nenhum programa lê o que é gravado</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Shows the program in LANGUAGE (de, es, fr, it, pt_BR, or en for English) instead of the desktop&apos;s language.</source>
        <translation>Mostra o programa no idioma LANGUAGE (de, es, fr, it, pt_BR, ou en para inglês) em vez do idioma do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>trivolo --check FILE: checks the question bank FILE and reports its problems.</source>
        <translation>trivolo --check ARQUIVO: verifica o banco de perguntas ARQUIVO e informa os seus problemas.</translation>
    </message>
    <message>
        <source>trivolo --convert IN OUT [--to FORMAT]: converts the question bank IN to OUT.</source>
        <translation>trivolo --convert ENTRADA SAÍDA [--to FORMATO]: converte o banco de perguntas ENTRADA em SAÍDA.</translation>
    </message>
    <message>
        <source>The format --convert writes: gift, aiken or trivolo.</source>
        <translation>O formato que --convert grava: gift, aiken ou trivolo.</translation>
    </message>
    <message>
        <source>trivolo --edit [FILE]: opens the question bank editor on FILE, or on the bank in the settings.</source>
        <translation>trivolo --edit [ARQUIVO]: abre o editor do banco de perguntas em ARQUIVO, ou no banco das configurações.</translation>
    </message>
    <message>
        <source>A question bank to open in the editor.</source>
        <translation>Um banco de perguntas para abrir no editor.</translation>
    </message>
    <message>
        <source>Starts the main window full screen.</source>
        <translation>Inicia a janela principal em tela cheia.</translation>
    </message>
    <message>
        <source>Prints the results server&apos;s schema, roles&apos; rights included, as a script for psql, and exits.</source>
        <translation>Imprime o esquema do servidor de resultados, incluindo as permissões dos papéis, como um script para o psql, e sai.</translation>
    </message>
    <message>
        <source>Says whether this machine&apos;s quizzes reach the results server, and why not, and exits.</source>
        <translation>Informa se os questionários deste computador chegam ao servidor de resultados (e, se não chegam, por quê) e sai.</translation>
    </message>
</context>
</TS>
