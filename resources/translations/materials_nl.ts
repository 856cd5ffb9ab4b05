<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>These lines of the material list have fewer than four fields and are not shown:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Deze regels van de materiaallijst hebben minder dan vier velden en worden niet getoond:</translation>
    </message>
</context>
</TS>
