<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AwayView</name>
    <message>
        <location filename="../src/presentation/features/timer/AwayView.qml" line="34"/>
        <source>Enjoy your break!</source>
        <translation>Genieß deine Pause!</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/AwayView.qml" line="47"/>
        <source>Time left: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/AwayView.qml" line="64"/>
        <source>Your timer restarts when you&apos;re back.</source>
        <translation>Dein Timer startet neu, wenn du zurück bist.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/AwayView.qml" line="75"/>
        <source>I&apos;m back early</source>
        <translation>Ich bin früher zurück</translation>
    </message>
</context>
<context>
    <name>BreakActions</name>
    <message>
        <location filename="../src/presentation/features/break/BreakActions.qml" line="37"/>
        <source>Snooze</source>
        <translation>Aufschieben</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/break/BreakActions.qml" line="38"/>
        <location filename="../src/presentation/features/break/BreakActions.qml" line="43"/>
        <source>Skip the rest</source>
        <translation>Rest überspringen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/break/BreakActions.qml" line="57"/>
        <source>No emergency skips left today</source>
        <translation>Für heute kein Notfall-Überspringen mehr</translation>
    </message>
</context>
<context>
    <name>BreakDisappointed</name>
    <message>
        <location filename="../src/presentation/features/break/BreakDisappointed.qml" line="18"/>
        <source>Emergency skip used</source>
        <translation>Notfall-Überspringen genutzt</translation>
    </message>
</context>
<context>
    <name>BreakExercise</name>
    <message>
        <location filename="../src/presentation/features/break/BreakExercise.qml" line="113"/>
        <source>Exercise %1 of %2</source>
        <translation>Übung %1 von %2</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/break/BreakExercise.qml" line="123"/>
        <source>%1 in this break</source>
        <translation>%1 in dieser Pause</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/break/BreakExercise.qml" line="138"/>
        <source>in this break</source>
        <translation>in dieser Pause</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/break/BreakExercise.qml" line="157"/>
        <source>This exercise</source>
        <translation>Diese Übung</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/break/BreakExercise.qml" line="169"/>
        <source>This exercise: %1 left</source>
        <translation>Diese Übung: noch %1</translation>
    </message>
</context>
<context>
    <name>BreakModePicker</name>
    <message>
        <location filename="../src/presentation/common/BreakModePicker.qml" line="19"/>
        <source>Break mode</source>
        <translation>Pausenmodus</translation>
    </message>
</context>
<context>
    <name>ChartCard</name>
    <message>
        <location filename="../src/presentation/features/stats/ChartCard.qml" line="50"/>
        <source>Range of %1</source>
        <translation>Zeitraum für %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ChartCard.qml" line="55"/>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ChartCard.qml" line="55"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ChartCard.qml" line="66"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="63"/>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="70"/>
        <source>Every break, day and drink Nubo has kept, to open in a spreadsheet or keep elsewhere.</source>
        <translation>Jede Pause, jeder Tag und jedes Getränk, das Nubo gespeichert hat – zum Öffnen in einer Tabellenkalkulation oder zum Aufbewahren.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="83"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="108"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="108"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="128"/>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="129"/>
        <source>Choose the folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="129"/>
        <source>Choose the file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="153"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/ExportDialog.qml" line="153"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MillilitreField</name>
    <message>
        <location filename="../src/presentation/common/MillilitreField.qml" line="20"/>
        <source>ml</source>
        <translation>ml</translation>
    </message>
</context>
<context>
    <name>MonthCard</name>
    <message numerus="yes">
        <location filename="../src/presentation/features/stats/MonthCard.qml" line="45"/>
        <source>%n day(s) with the goal met</source>
        <translation>
            <numerusform>%n Tag mit erreichtem Ziel</numerusform>
            <numerusform>%n Tage mit erreichtem Ziel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OnboardingExtras</name>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="16"/>
        <source>Water reminders</source>
        <translation>Wasser-Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="17"/>
        <source>I&apos;ll ask now and then how much you&apos;ve had and keep a tally.</source>
        <translation>Ich frage ab und zu, wie viel du getrunken hast, und zähle mit.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="32"/>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="39"/>
        <source>Remind me every</source>
        <translation>Erinnere mich alle</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="45"/>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="52"/>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="66"/>
        <source>Pause when I&apos;m away</source>
        <translation>Pausieren, wenn ich weg bin</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="67"/>
        <source>Stop the timer when there is no keyboard or mouse.</source>
        <translation>Hält den Timer an, wenn Tastatur und Maus ruhen.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="74"/>
        <source>Hold breaks during calls</source>
        <translation>Keine Pausen während Anrufen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="75"/>
        <source>No stretch breaks while your camera or mic is on.</source>
        <translation>Keine Dehnpausen, solange Kamera oder Mikrofon an sind.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="82"/>
        <source>Heads-up</source>
        <translation>Vorwarnung</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="83"/>
        <source>A short warning before each break.</source>
        <translation>Ein kurzer Hinweis vor jeder Pause.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="93"/>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="100"/>
        <source>✓ Allowed</source>
        <translation>✓ Erlaubt</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="101"/>
        <source>Launch at login allowed</source>
        <translation>Start beim Anmelden erlaubt</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="102"/>
        <source>Press to turn it off</source>
        <translation>Drücken zum Ausschalten</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="109"/>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingExtras.qml" line="110"/>
        <source>Allow launch at login</source>
        <translation>Start beim Anmelden erlauben</translation>
    </message>
</context>
<context>
    <name>OnboardingName</name>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingName.qml" line="13"/>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
</context>
<context>
    <name>OnboardingPage</name>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingPage.qml" line="123"/>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingPage.qml" line="134"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>OnboardingRhythm</name>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingRhythm.qml" line="11"/>
        <source>Focus length</source>
        <translation>Länge der Fokuszeit</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/onboarding/OnboardingRhythm.qml" line="30"/>
        <source>How strict should I be?</source>
        <translation>Wie streng soll ich sein?</translation>
    </message>
</context>
<context>
    <name>SaveNoticeBar</name>
    <message>
        <location filename="../src/presentation/shell/SaveNoticeBar.qml" line="46"/>
        <location filename="../src/presentation/shell/SaveNoticeBar.qml" line="47"/>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>SettingsBreakModePane</name>
    <message>
        <location filename="../src/presentation/features/settings/SettingsBreakModePane.qml" line="125"/>
        <location filename="../src/presentation/features/settings/SettingsBreakModePane.qml" line="128"/>
        <source>Emergency skips per day</source>
        <translation>Notfall-Überspringen pro Tag</translation>
    </message>
</context>
<context>
    <name>SettingsFullScreenHold</name>
    <message>
        <location filename="../src/presentation/features/settings/SettingsFullScreenHold.qml" line="26"/>
        <source>Apps with their own rule</source>
        <translation>Apps mit eigener Regel</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsFullScreenHold.qml" line="31"/>
        <source>None yet. An app you add here holds breaks while it is in front, full screen or not, or never does.</source>
        <translation>Noch keine. Eine App, die du hier hinzufügst, hält Pausen zurück, solange sie im Vordergrund ist – ob im Vollbild oder nicht –, oder nie.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsFullScreenHold.qml" line="54"/>
        <source>Rule for %1</source>
        <translation>Regel für %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsFullScreenHold.qml" line="61"/>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsFullScreenHold.qml" line="78"/>
        <source>Add an app…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsFullScreenHold.qml" line="79"/>
        <source>Add an app from the open windows</source>
        <translation>App aus den offenen Fenstern hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsFullScreenHold.qml" line="119"/>
        <source>Always hold for %1</source>
        <translation>Pausen bei %1 immer zurückhalten</translation>
    </message>
</context>
<context>
    <name>SettingsGeneralPane</name>
    <message>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="10"/>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="16"/>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="15"/>
        <source>Nubo greets you by name</source>
        <translation>Nubo begrüßt dich mit Namen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="32"/>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="40"/>
        <source>Show timer in the panel</source>
        <translation>Timer in der Leiste zeigen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="41"/>
        <source>Show the countdown next to the character.</source>
        <translation>Zeigt den Countdown neben der Figur.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="48"/>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="49"/>
        <source>Play a soft chime when a break starts.</source>
        <translation>Spielt einen sanften Klang, wenn eine Pause beginnt.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="56"/>
        <location filename="../src/presentation/features/settings/SettingsGeneralPane.qml" line="59"/>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <location filename="../src/presentation/features/settings/SettingsPage.qml" line="20"/>
        <location filename="../src/presentation/features/settings/SettingsPage.qml" line="37"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsSmartPausingPane</name>
    <message>
        <location filename="../src/presentation/features/settings/SettingsSmartPausingPane.qml" line="15"/>
        <source>Pause when I&apos;m away</source>
        <translation>Pausieren, wenn ich weg bin</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsSmartPausingPane.qml" line="16"/>
        <source>No keyboard or mouse for a while counts as a break.</source>
        <translation>Eine Weile ohne Tastatur und Maus zählt als Pause.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsSmartPausingPane.qml" line="23"/>
        <source>Hold breaks during calls</source>
        <translation>Keine Pausen während Anrufen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsSmartPausingPane.qml" line="24"/>
        <source>Waits until your call ends. A camera or microphone in use counts as a call.</source>
        <translation>Wartet, bis dein Anruf endet. Eine Kamera oder ein Mikrofon in Gebrauch zählt als Anruf.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsSmartPausingPane.qml" line="36"/>
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsSmartPausingPane.qml" line="37"/>
        <source>Silence all reminders until you turn this off.</source>
        <translation>Alle Erinnerungen bleiben stumm, bis du das ausschaltest.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsSmartPausingPane.qml" line="43"/>
        <location filename="../src/presentation/features/settings/SettingsSmartPausingPane.qml" line="46"/>
        <source>Count me as away after</source>
        <translation>Als abwesend zählen nach</translation>
    </message>
</context>
<context>
    <name>SettingsTimerPane</name>
    <message>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="11"/>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="14"/>
        <source>Focus length</source>
        <translation>Länge der Fokuszeit</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="33"/>
        <source>Custom (minutes)</source>
        <translation>Eigene Dauer (Minuten)</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="44"/>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="54"/>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="57"/>
        <source>Break length</source>
        <translation>Länge der Pause</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="67"/>
        <source>1 minute heads-up</source>
        <translation>Vorwarnung 1 Minute vorher</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="68"/>
        <source>A gentle nudge before each break starts.</source>
        <translation>Ein sanfter Hinweis, bevor eine Pause beginnt.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="74"/>
        <location filename="../src/presentation/features/settings/SettingsTimerPane.qml" line="77"/>
        <source>Daily break goal</source>
        <translation>Tagesziel für Pausen</translation>
    </message>
</context>
<context>
    <name>SettingsWaterPane</name>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWaterPane.qml" line="15"/>
        <source>Water reminders</source>
        <translation>Wasser-Erinnerungen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWaterPane.qml" line="16"/>
        <source>Only while the timer is running.</source>
        <translation>Nur während der Timer läuft.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWaterPane.qml" line="22"/>
        <location filename="../src/presentation/features/settings/SettingsWaterPane.qml" line="25"/>
        <source>Remind me every</source>
        <translation>Erinnere mich alle</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWaterPane.qml" line="32"/>
        <location filename="../src/presentation/features/settings/SettingsWaterPane.qml" line="35"/>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWaterPane.qml" line="42"/>
        <source>Quick amounts</source>
        <translation>Schnellmengen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWaterPane.qml" line="52"/>
        <source>Quick amount %1, in millilitres</source>
        <translation>Schnellmenge %1, in Millilitern</translation>
    </message>
</context>
<context>
    <name>SettingsWorkingHours</name>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="75"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="94"/>
        <source>%1, range %2, from</source>
        <translation>%1, Zeitraum %2, von</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="109"/>
        <source>%1, range %2, until</source>
        <translation>%1, Zeitraum %2, bis</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="116"/>
        <source>Remove this range</source>
        <translation>Diesen Zeitraum entfernen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="117"/>
        <source>Remove %1&apos;s range %2</source>
        <translation>Zeitraum %2 am %1 entfernen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="126"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="127"/>
        <source>Add a range on %1</source>
        <translation>Zeitraum am %1 hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="136"/>
        <source>Copy to…</source>
        <translation>Kopieren nach …</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="137"/>
        <source>Copy %1&apos;s hours to other days</source>
        <translation>Zeiten vom %1 auf andere Tage kopieren</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="146"/>
        <source>Monday to Friday</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/settings/SettingsWorkingHours.qml" line="152"/>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
</context>
<context>
    <name>StatCard</name>
    <message>
        <location filename="../src/presentation/features/stats/StatCard.qml" line="14"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <location filename="../src/presentation/features/stats/StatsPage.qml" line="20"/>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/StatsPage.qml" line="27"/>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/StatsPage.qml" line="28"/>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/StatsPage.qml" line="76"/>
        <source>Breaks today</source>
        <translation>Pausen heute</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/StatsPage.qml" line="82"/>
        <source>Focus time today</source>
        <translation>Fokuszeit heute</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/StatsPage.qml" line="88"/>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/StatsPage.qml" line="94"/>
        <source>Skips used today</source>
        <translation>Heute übersprungen</translation>
    </message>
</context>
<context>
    <name>StatsStrip</name>
    <message>
        <location filename="../src/presentation/features/timer/StatsStrip.qml" line="23"/>
        <source>Breaks today</source>
        <translation>Pausen heute</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/StatsStrip.qml" line="28"/>
        <source>Focus</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/StatsStrip.qml" line="33"/>
        <source>Day streak</source>
        <translation>Tage-Serie</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/StatsStrip.qml" line="41"/>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
</context>
<context>
    <name>StepAwayPage</name>
    <message>
        <location filename="../src/presentation/features/step_away/StepAwayPage.qml" line="20"/>
        <source>Step away</source>
        <translation>Kurz weg</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/step_away/StepAwayPage.qml" line="37"/>
        <source>Lunch, errands or a walk? We&apos;ll pause your timer and start fresh when you&apos;re back.</source>
        <translation>Mittagessen, Besorgungen oder ein Spaziergang? Wir halten deinen Timer an und starten neu, wenn du zurück bist.</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/step_away/StepAwayPage.qml" line="49"/>
        <source>How long</source>
        <translation>Wie lange</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/step_away/StepAwayPage.qml" line="81"/>
        <source>Custom (minutes)</source>
        <translation>Eigene Dauer (Minuten)</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/step_away/StepAwayPage.qml" line="133"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>StripItem</name>
    <message>
        <location filename="../src/presentation/features/timer/StripItem.qml" line="15"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TimerBody</name>
    <message>
        <location filename="../src/presentation/features/timer/TimerBody.qml" line="26"/>
        <source>Time left: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerBody.qml" line="28"/>
        <source>%1. Break mode: %2</source>
        <translation>%1. Pausenmodus: %2</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerBody.qml" line="88"/>
        <source>Start anyway until the end of the day?</source>
        <translation>Trotzdem bis zum Ende des Tages starten?</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerBody.qml" line="133"/>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerBody.qml" line="141"/>
        <source>Start anyway</source>
        <translation>Trotzdem starten</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerBody.qml" line="142"/>
        <source>Start anyway until the end of the day</source>
        <translation>Trotzdem bis zum Ende des Tages starten</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerBody.qml" line="157"/>
        <source>Take a break now</source>
        <translation>Jetzt Pause</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerBody.qml" line="165"/>
        <source>Step away</source>
        <translation>Kurz weg</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <location filename="../src/presentation/features/timer/TimerPage.qml" line="28"/>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerPage.qml" line="36"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerPage.qml" line="44"/>
        <location filename="../src/presentation/features/timer/TimerPage.qml" line="82"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerPage.qml" line="89"/>
        <source>About Nubo</source>
        <translation>Über Nubo</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerPage.qml" line="95"/>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/timer/TimerPage.qml" line="106"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WaterCard</name>
    <message>
        <location filename="../src/presentation/features/water/WaterCard.qml" line="82"/>
        <source>How much did you drink?</source>
        <translation>Wie viel hast du getrunken?</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/water/WaterCard.qml" line="112"/>
        <source>Amount in millilitres</source>
        <translation>Menge in Millilitern</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/water/WaterCard.qml" line="125"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/water/WaterCard.qml" line="126"/>
        <source>Add this amount</source>
        <translation>Diese Menge hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/water/WaterCard.qml" line="145"/>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/water/WaterCard.qml" line="146"/>
        <source>Other amount</source>
        <translation>Andere Menge</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/water/WaterCard.qml" line="152"/>
        <source>Skip for now</source>
        <translation>Diesmal überspringen</translation>
    </message>
</context>
<context>
    <name>WaterTodayCard</name>
    <message>
        <location filename="../src/presentation/features/stats/WaterTodayCard.qml" line="57"/>
        <source>Water today</source>
        <translation>Wasser heute</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/WaterTodayCard.qml" line="116"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../src/presentation/features/stats/WaterTodayCard.qml" line="117"/>
        <source>Undo the last drink</source>
        <translation>Letztes Getränk rückgängig machen</translation>
    </message>
</context>
<context>
    <name>WindowButtons</name>
    <message>
        <location filename="../src/presentation/shell/WindowButtons.qml" line="57"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/presentation/shell/WindowButtons.qml" line="64"/>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <location filename="../src/presentation/shell/WindowButtons.qml" line="71"/>
        <source>Zoom</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <location filename="../src/presentation/shell/WindowFrame.qml" line="60"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
