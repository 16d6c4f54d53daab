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
</context>
</TS>
