<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ShowHelp</name>
    <message>
        <source>Is a viewer for CHM help files, such as kchmviewer, installed on this computer?</source>
        <comment>kCHMViewerLikeKchmviewerInstalled</comment>
        <translation>Is er op deze computer een programma geïnstalleerd dat CHM-helpbestanden toont, zoals kchmviewer?</translation>
    </message>
    <message>
        <source>The help page could not be found:&#10;%1</source>
        <comment>kHelpPageMissing</comment>
        <translation>De helppagina is niet gevonden:&#10;%1</translation>
    </message>
    <message>
        <source>The desktop could not open:&#10;%1</source>
        <comment>kCouldNotOpen</comment>
        <translation>Het bureaublad kon dit niet openen:&#10;%1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a new release: the server %1 could not be reached. Please try again later.</source>
        <comment>kCouldNotReach</comment>
        <translation>Kon niet controleren op een nieuwe versie: de server %1 is niet bereikbaar. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Could not check for a new release: the server %1 gave no readable answer. Please try again later.</source>
        <comment>kUnreadableAnswer</comment>
        <translation>Kon niet controleren op een nieuwe versie: de server %1 gaf geen leesbaar antwoord. Probeer het later opnieuw.</translation>
    </message>
</context>
</TS>
