<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>OrvalinMain</name>
    <message>
        <source>This file is not a flexure hinge file.&#13;Nothing was loaded.</source>
        <comment>kNotAHingeFile</comment>
        <translation>Ce fichier n&apos;est pas un fichier de charnière flexible.&#13;Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>The value of %1 in this flexure hinge file is not valid.&#13;Nothing was loaded.</source>
        <comment>kHingeFileBadValue</comment>
        <translation>La valeur de %1 dans ce fichier de charnière flexible n&apos;est pas valide.&#13;Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>This file could not be read as a flexure hinge file.&#13;Nothing was loaded.</source>
        <comment>kHingeFileUnreadable</comment>
        <translation>Ce fichier n&apos;a pas pu être lu comme fichier de charnière flexible.&#13;Rien n&apos;a été chargé.</translation>
    </message>
</context>
</TS>
