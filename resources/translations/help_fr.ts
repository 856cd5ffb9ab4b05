<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ShowHelp</name>
    <message>
        <source>Is a viewer for CHM help files, such as kchmviewer, installed on this computer?</source>
        <comment>kCHMViewerLikeKchmviewerInstalled</comment>
        <translation>Un visualiseur de fichiers d&apos;aide CHM, comme kchmviewer, est-il installé sur cet ordinateur ?</translation>
    </message>
    <message>
        <source>The help page could not be found:&#10;%1</source>
        <comment>kHelpPageMissing</comment>
        <translation>La page d&apos;aide est introuvable :&#10;%1</translation>
    </message>
    <message>
        <source>The desktop could not open:&#10;%1</source>
        <comment>kCouldNotOpen</comment>
        <translation>Le bureau n&apos;a pas pu ouvrir :&#10;%1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a new release: the server %1 could not be reached. Please try again later.</source>
        <comment>kCouldNotReach</comment>
        <translation>Impossible de vérifier s&apos;il existe une nouvelle version : le serveur %1 est injoignable. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Could not check for a new release: the server %1 gave no readable answer. Please try again later.</source>
        <comment>kUnreadableAnswer</comment>
        <translation>Impossible de vérifier s&apos;il existe une nouvelle version : la réponse du serveur %1 est illisible. Veuillez réessayer plus tard.</translation>
    </message>
</context>
</TS>
