<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>main</name>
    <message>
        <source>quillmend: %1 Later launches start copies of their own.
</source>
        <translation>quillmend: %1 Spätere Aufrufe starten jeweils eine eigene Instanz.
</translation>
    </message>
</context>
</TS>
