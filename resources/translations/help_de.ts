<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ShowHelp</name>
    <message>
        <source>Is a viewer for CHM help files, such as kchmviewer, installed on this computer?</source>
        <comment>kCHMViewerLikeKchmviewerInstalled</comment>
        <translation>Ist auf diesem Computer ein Anzeigeprogramm für CHM-Hilfedateien installiert, zum Beispiel kchmviewer?</translation>
    </message>
    <message>
        <source>The help page could not be found:&#10;%1</source>
        <comment>kHelpPageMissing</comment>
        <translation>Die Hilfeseite wurde nicht gefunden:&#10;%1</translation>
    </message>
    <message>
        <source>The desktop could not open:&#10;%1</source>
        <comment>kCouldNotOpen</comment>
        <translation>Der Desktop konnte dies nicht öffnen:&#10;%1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a new release: the server %1 could not be reached. Please try again later.</source>
        <comment>kCouldNotReach</comment>
        <translation>Die Suche nach einer neuen Version ist fehlgeschlagen: Der Server %1 ist nicht erreichbar. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Could not check for a new release: the server %1 gave no readable answer. Please try again later.</source>
        <comment>kUnreadableAnswer</comment>
        <translation>Die Suche nach einer neuen Version ist fehlgeschlagen: Der Server %1 gab keine lesbare Antwort. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
</TS>
