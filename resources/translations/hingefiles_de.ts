<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>OrvalinMain</name>
    <message>
        <source>This file is not a flexure hinge file.&#13;Nothing was loaded.</source>
        <comment>kNotAHingeFile</comment>
        <translation>Diese Datei ist keine Festkörpergelenk-Datei.&#13;Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The value of %1 in this flexure hinge file is not valid.&#13;Nothing was loaded.</source>
        <comment>kHingeFileBadValue</comment>
        <translation>Der Wert von %1 in dieser Festkörpergelenk-Datei ist ungültig.&#13;Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>This file could not be read as a flexure hinge file.&#13;Nothing was loaded.</source>
        <comment>kHingeFileUnreadable</comment>
        <translation>Diese Datei konnte nicht als Festkörpergelenk-Datei gelesen werden.&#13;Es wurde nichts geladen.</translation>
    </message>
</context>
</TS>
