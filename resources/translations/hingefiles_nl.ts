<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>OrvalinMain</name>
    <message>
        <source>This file is not a flexure hinge file.&#13;Nothing was loaded.</source>
        <comment>kNotAHingeFile</comment>
        <translation>Dit bestand is geen buigscharnierbestand.&#13;Er is niets geladen.</translation>
    </message>
    <message>
        <source>The value of %1 in this flexure hinge file is not valid.&#13;Nothing was loaded.</source>
        <comment>kHingeFileBadValue</comment>
        <translation>De waarde van %1 in dit buigscharnierbestand is ongeldig.&#13;Er is niets geladen.</translation>
    </message>
    <message>
        <source>This file could not be read as a flexure hinge file.&#13;Nothing was loaded.</source>
        <comment>kHingeFileUnreadable</comment>
        <translation>Dit bestand kon niet als buigscharnierbestand worden gelezen.&#13;Er is niets geladen.</translation>
    </message>
</context>
</TS>
