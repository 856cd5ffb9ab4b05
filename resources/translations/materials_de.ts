<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>These lines of the material list have fewer than four fields and are not shown:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Diese Zeilen der Materialliste haben weniger als vier Felder und werden nicht angezeigt:</translation>
    </message>
</context>
</TS>
