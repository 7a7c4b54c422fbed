<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>WindowMain</name>
    <message>
        <source>pelmora: the running window has a dialog open; the file was not opened
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
