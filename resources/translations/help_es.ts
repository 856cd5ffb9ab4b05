<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ShowHelp</name>
    <message>
        <source>Is a viewer for CHM help files, such as kchmviewer, installed on this computer?</source>
        <comment>kCHMViewerLikeKchmviewerInstalled</comment>
        <translation>¿Hay instalado en este ordenador un visor de archivos de ayuda CHM, como kchmviewer?</translation>
    </message>
    <message>
        <source>The help page could not be found:&#10;%1</source>
        <comment>kHelpPageMissing</comment>
        <translation>No se encuentra la página de ayuda:&#10;%1</translation>
    </message>
    <message>
        <source>The desktop could not open:&#10;%1</source>
        <comment>kCouldNotOpen</comment>
        <translation>El escritorio no pudo abrir:&#10;%1</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Could not check for a new release: the server %1 could not be reached. Please try again later.</source>
        <comment>kCouldNotReach</comment>
        <translation>No se pudo comprobar si hay una nueva versión: no se puede acceder al servidor %1. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Could not check for a new release: the server %1 gave no readable answer. Please try again later.</source>
        <comment>kUnreadableAnswer</comment>
        <translation>No se pudo comprobar si hay una nueva versión: el servidor %1 no dio una respuesta legible. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
</TS>
