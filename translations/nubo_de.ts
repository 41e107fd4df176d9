<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AwayView</name>
    <message>
        <source>Enjoy your break!</source>
        <translation>Genieß deine Pause!</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>Your timer restarts when you&apos;re back.</source>
        <translation>Dein Timer startet neu, wenn du zurück bist.</translation>
    </message>
    <message>
        <source>I&apos;m back early</source>
        <translation>Ich bin früher zurück</translation>
    </message>
</context>
<context>
    <name>BreakActions</name>
    <message>
        <source>Snooze</source>
        <translation>Aufschieben</translation>
    </message>
    <message>
        <source>Skip the rest</source>
        <translation>Rest überspringen</translation>
    </message>
    <message>
        <source>No emergency skips left today</source>
        <translation>Für heute kein Notfall-Überspringen mehr</translation>
    </message>
</context>
<context>
    <name>BreakDisappointed</name>
    <message>
        <source>Emergency skip used</source>
        <translation>Notfall-Überspringen genutzt</translation>
    </message>
</context>
<context>
    <name>BreakExercise</name>
    <message>
        <source>Exercise %1 of %2</source>
        <translation>Übung %1 von %2</translation>
    </message>
    <message>
        <source>%1 in this break</source>
        <translation>%1 in dieser Pause</translation>
    </message>
    <message>
        <source>in this break</source>
        <translation>in dieser Pause</translation>
    </message>
    <message>
        <source>This exercise</source>
        <translation>Diese Übung</translation>
    </message>
    <message>
        <source>This exercise: %1 left</source>
        <translation>Diese Übung: noch %1</translation>
    </message>
</context>
<context>
    <name>BreakMode</name>
    <message>
        <source>Easy</source>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Jede Pause jederzeit überspringen oder verschieben.</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Überspringen geht erst, wenn ein Teil der Pause geschafft ist.</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>Kein Überspringen. Ein paar Notfall-Skips am Tag.</translation>
    </message>
    <message>
        <source>%1 mode</source>
        <translation>Modus %1</translation>
    </message>
</context>
<context>
    <name>BreakModeChoices</name>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
</context>
<context>
    <name>BreakModePicker</name>
    <message>
        <source>Break mode</source>
        <translation>Pausenmodus</translation>
    </message>
</context>
<context>
    <name>BreakSessionScreen</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Skip unlocks in %1</source>
        <translation>Überspringen in %1 möglich</translation>
    </message>
    <message>
        <source>1 exercise · %1</source>
        <translation>1 Übung · %1</translation>
    </message>
    <message numerus="yes">
        <source>%n exercises · %1</source>
        <translation>
            <numerusform>%n Übung · %1</numerusform>
            <numerusform>%n Übungen · %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day streak</source>
        <translation>1 Tag in Folge</translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <translation>
            <numerusform>%n Tag in Folge</numerusform>
            <numerusform>%n Tage in Folge</numerusform>
        </translation>
    </message>
    <message>
        <source>This break could not be saved.</source>
        <translation>Diese Pause konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>1 emergency skip left today</source>
        <translation>Heute noch 1 Notfall-Skip übrig</translation>
    </message>
    <message numerus="yes">
        <source>%n emergency skips left today</source>
        <translation>
            <numerusform>Heute noch %n Notfall-Skip übrig</numerusform>
            <numerusform>Heute noch %n Notfall-Skips übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap again to use an emergency skip</source>
        <translation>Nochmal tippen für einen Notfall-Skip</translation>
    </message>
    <message>
        <source>Emergency skip (%1 left)</source>
        <translation>Notfall-Skip (noch %1)</translation>
    </message>
    <message>
        <source>Back to work in</source>
        <translation>Zurück an die Arbeit in</translation>
    </message>
    <message>
        <source>Back to work in a moment</source>
        <translation>Gleich geht es weiter</translation>
    </message>
</context>
<context>
    <name>CatchUpScreen</name>
    <message>
        <source>You missed a break</source>
        <translation>Du hast eine Pause verpasst</translation>
    </message>
    <message>
        <source>Stretch now</source>
        <translation>Jetzt dehnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>We held it back while you were busy. Starting in %1.</source>
        <translation>Wir haben sie zurückgehalten, solange du beschäftigt warst. Start in %1.</translation>
    </message>
</context>
<context>
    <name>ChartCard</name>
    <message>
        <source>Range of %1</source>
        <translation>Zeitraum für %1</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Standing back extension</source>
        <translation>Rückbeuge im Stehen</translation>
    </message>
    <message>
        <source>Hands on your lower back, gently lean back and breathe.</source>
        <translation>Hände an den unteren Rücken, sanft nach hinten lehnen und atmen.</translation>
    </message>
    <message>
        <source>Neck tilts</source>
        <translation>Nacken neigen</translation>
    </message>
    <message>
        <source>Slowly tilt one ear towards each shoulder.</source>
        <translation>Neige ein Ohr langsam zur einen, dann zur anderen Schulter.</translation>
    </message>
    <message>
        <source>Shoulder rolls</source>
        <translation>Schulterkreisen</translation>
    </message>
    <message>
        <source>Roll your shoulders up, back and down.</source>
        <translation>Schultern hoch, nach hinten und wieder runter kreisen.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <translation>Brustöffner</translation>
    </message>
    <message>
        <source>Clasp your hands behind you and lift your chest.</source>
        <translation>Verschränke die Hände hinter dem Rücken und hebe die Brust.</translation>
    </message>
    <message>
        <source>Overhead reach</source>
        <translation>Strecken über Kopf</translation>
    </message>
    <message>
        <source>Reach up tall, then lean gently to each side.</source>
        <translation>Streck dich lang nach oben, dann sanft zu jeder Seite neigen.</translation>
    </message>
    <message>
        <source>Forward fold</source>
        <translation>Vorbeuge</translation>
    </message>
    <message>
        <source>Soften your knees and let your upper body hang.</source>
        <translation>Knie leicht beugen und den Oberkörper hängen lassen.</translation>
    </message>
    <message>
        <source>Marching on the spot</source>
        <translation>Auf der Stelle gehen</translation>
    </message>
    <message>
        <source>Lift your knees and swing your arms.</source>
        <translation>Knie heben und die Arme mitschwingen.</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Augenpause</translation>
    </message>
    <message>
        <source>Look at something about 6 metres away and relax your eyes.</source>
        <translation>Schau auf etwas in etwa 6 Metern Entfernung und entspanne die Augen.</translation>
    </message>
    <message>
        <source>Deep breathing</source>
        <translation>Tief atmen</translation>
    </message>
    <message>
        <source>Breathe in for four counts, out for six.</source>
        <translation>Vier Zählzeiten einatmen, sechs ausatmen.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: nubo --export FILE.json|FOLDER [--replace]</source>
        <translation>Aufruf: nubo --export DATEI.json|ORDNER [--replace]</translation>
    </message>
    <message>
        <source>; nothing was written</source>
        <translation>; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>pass --replace to replace it</source>
        <translation>mit --replace wird es ersetzt</translation>
    </message>
    <message>
        <source>exported %1 break sessions, %2 days and %3 drinks to %4</source>
        <translation>Pausen: %1, Tage: %2, Getränke: %3 nach %4 exportiert</translation>
    </message>
    <message>
        <source>%1 records could not be read and were left out</source>
        <translation>Einträge ausgelassen, weil nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Every break, day and drink Nubo has kept, to open in a spreadsheet or keep elsewhere.</source>
        <translation>Jede Pause, jeder Tag und jedes Getränk, das Nubo gespeichert hat – zum Öffnen in einer Tabellenkalkulation oder zum Aufbewahren.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExternalLinks</name>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
</context>
<context>
    <name>HeadsUpScreen</name>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>Break in %1</source>
        <translation>Pause in %1</translation>
    </message>
</context>
<context>
    <name>MillilitreField</name>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
</context>
<context>
    <name>MonthCard</name>
    <message numerus="yes">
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
        <source>Water reminders</source>
        <translation>Wasser-Erinnerungen</translation>
    </message>
    <message>
        <source>I&apos;ll ask now and then how much you&apos;ve had and keep a tally.</source>
        <translation>Ich frage ab und zu, wie viel du getrunken hast, und zähle mit.</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Erinnere mich alle</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pausieren, wenn ich weg bin</translation>
    </message>
    <message>
        <source>Stop the timer when there is no keyboard or mouse.</source>
        <translation>Hält den Timer an, wenn Tastatur und Maus ruhen.</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Keine Pausen während Anrufen</translation>
    </message>
    <message>
        <source>No stretch breaks while your camera or mic is on.</source>
        <translation>Keine Dehnpausen, solange Kamera oder Mikrofon an sind.</translation>
    </message>
    <message>
        <source>Heads-up</source>
        <translation>Vorwarnung</translation>
    </message>
    <message>
        <source>A short warning before each break.</source>
        <translation>Ein kurzer Hinweis vor jeder Pause.</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>✓ Allowed</source>
        <translation>✓ Erlaubt</translation>
    </message>
    <message>
        <source>Launch at login allowed</source>
        <translation>Start beim Anmelden erlaubt</translation>
    </message>
    <message>
        <source>Press to turn it off</source>
        <translation>Drücken zum Ausschalten</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Allow launch at login</source>
        <translation>Start beim Anmelden erlauben</translation>
    </message>
</context>
<context>
    <name>OnboardingName</name>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
</context>
<context>
    <name>OnboardingPage</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>OnboardingRhythm</name>
    <message>
        <source>Focus length</source>
        <translation>Länge der Fokuszeit</translation>
    </message>
    <message>
        <source>How strict should I be?</source>
        <translation>Wie streng soll ich sein?</translation>
    </message>
</context>
<context>
    <name>OnboardingScreen</name>
    <message>
        <source>Sounds good →</source>
        <translation>Klingt gut →</translation>
    </message>
    <message>
        <source>Let&apos;s go, %1! 🎉</source>
        <translation>Los geht’s, %1! 🎉</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Meet Nubo</source>
        <translation>Das ist Nubo</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>How long do you like to focus?</source>
        <translation>Wie lange möchtest du am Stück fokussiert arbeiten?</translation>
    </message>
    <message>
        <source>Water and smart pause</source>
        <translation>Wasser und smartes Pausieren</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1</source>
        <translation>Alles bereit, %1</translation>
    </message>
    <message>
        <source>A little companion who works beside you, not a tool that nags.</source>
        <translation>Ein kleiner Begleiter, der neben dir arbeitet – kein Werkzeug, das nervt.</translation>
    </message>
    <message>
        <source>Nubo likes greeting friends by name.</source>
        <translation>Nubo begrüßt Freunde gern mit Namen.</translation>
    </message>
    <message>
        <source>50 minutes is a good place to start. You can change it anytime.</source>
        <translation>50 Minuten sind ein guter Anfang. Du kannst das jederzeit ändern.</translation>
    </message>
    <message>
        <source>Both are optional. Change them anytime in Settings.</source>
        <translation>Beides ist freiwillig. Du kannst es jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Find Settings any time in the tray icon&apos;s menu.</source>
        <translation>Die Einstellungen findest du jederzeit im Menü des Symbols in der Leiste.</translation>
    </message>
    <message>
        <source>Reminds you to stretch and take breaks.</source>
        <translation>Erinnert dich an Dehnübungen und Pausen.</translation>
    </message>
    <message>
        <source>Nudges you to drink water through the day.</source>
        <translation>Erinnert dich, über den Tag verteilt Wasser zu trinken.</translation>
    </message>
    <message>
        <source>Pauses itself when you step away or join a call.</source>
        <translation>Pausiert von selbst, wenn du weggehst oder in einem Anruf bist.</translation>
    </message>
    <message>
        <source>Keeps your streaks and stats.</source>
        <translation>Merkt sich deine Serien und Statistiken.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Your system did not allow this. You can try again in Settings.</source>
        <translation>Dein System hat das nicht erlaubt. Du kannst es in den Einstellungen erneut versuchen.</translation>
    </message>
    <message>
        <source>So I&apos;m ready as soon as you start work.</source>
        <translation>Damit ich bereit bin, sobald du mit der Arbeit beginnst.</translation>
    </message>
    <message>
        <source>Let&apos;s go! 🎉</source>
        <translation>Los geht’s! 🎉</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Alles bereit</translation>
    </message>
</context>
<context>
    <name>SaveNoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>SettingsBreakModePane</name>
    <message>
        <source>Emergency skips per day</source>
        <translation>Notfall-Überspringen pro Tag</translation>
    </message>
</context>
<context>
    <name>SettingsFullScreenHold</name>
    <message>
        <source>Apps with their own rule</source>
        <translation>Apps mit eigener Regel</translation>
    </message>
    <message>
        <source>None yet. An app you add here holds breaks while it is in front, full screen or not, or never does.</source>
        <translation>Noch keine. Eine App, die du hier hinzufügst, hält Pausen zurück, solange sie im Vordergrund ist – ob im Vollbild oder nicht –, oder nie.</translation>
    </message>
    <message>
        <source>Rule for %1</source>
        <translation>Regel für %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add an app…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <source>Add an app from the open windows</source>
        <translation>App aus den offenen Fenstern hinzufügen</translation>
    </message>
    <message>
        <source>Always hold for %1</source>
        <translation>Pausen bei %1 immer zurückhalten</translation>
    </message>
</context>
<context>
    <name>SettingsGeneralPane</name>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Nubo greets you by name</source>
        <translation>Nubo begrüßt dich mit Namen</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Show timer in the panel</source>
        <translation>Timer in der Leiste zeigen</translation>
    </message>
    <message>
        <source>Show the countdown next to the character.</source>
        <translation>Zeigt den Countdown neben der Figur.</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Play a soft chime when a break starts.</source>
        <translation>Spielt einen sanften Klang, wenn eine Pause beginnt.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Weniger Bewegung</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Break mode</source>
        <translation>Pausenmodus</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Smart pausing</source>
        <translation>Smartes Pausieren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>How long you focus before each stretch break.</source>
        <translation>Wie lange du fokussiert arbeitest, bevor eine Dehnpause kommt.</translation>
    </message>
    <message>
        <source>How strict should your buddy be about breaks?</source>
        <translation>Wie streng soll dein Begleiter bei Pausen sein?</translation>
    </message>
    <message>
        <source>We rotate these so breaks never feel repetitive.</source>
        <translation>Wir wechseln sie ab, damit Pausen nie eintönig werden.</translation>
    </message>
    <message>
        <source>A small card now and then asks how much you drank.</source>
        <translation>Ab und zu fragt eine kleine Karte, wie viel du getrunken hast.</translation>
    </message>
    <message>
        <source>Your buddy won&apos;t nag you when you&apos;re already away or busy.</source>
        <translation>Dein Begleiter stört nicht, wenn du gerade weg oder beschäftigt bist.</translation>
    </message>
    <message>
        <source>App behaviour and appearance.</source>
        <translation>Verhalten und Aussehen der App.</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Enter 1 to 240</source>
        <translation>1 bis 240 eingeben</translation>
    </message>
    <message>
        <source>%1 breaks</source>
        <translation>%1 Pausen</translation>
    </message>
    <message numerus="yes">
        <source>You skipped your last %n breaks. Would %1 mode suit you better?</source>
        <translation>
            <numerusform>Du hast deine letzte Pause übersprungen. Passt der Modus %1 besser zu dir?</numerusform>
            <numerusform>Du hast deine letzten %n Pausen übersprungen. Passt der Modus %1 besser zu dir?</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Zu %1 wechseln</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>Skip unlocks after %1% of the break</source>
        <translation>Überspringen nach %1 % der Pause möglich</translation>
    </message>
    <message>
        <source>Your system did not allow this change.</source>
        <translation>Dein System hat diese Änderung nicht erlaubt.</translation>
    </message>
    <message>
        <source>Start Nubo when you log in.</source>
        <translation>Nubo bei der Anmeldung starten.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Nubo holds still and screens change without animation.</source>
        <translation>Nubo hält still, und Ansichten wechseln ohne Animation.</translation>
    </message>
    <message>
        <source>Follows your desktop&apos;s animation setting until you change it.</source>
        <translation>Folgt der Animationseinstellung deines Desktops, bis du sie änderst.</translation>
    </message>
</context>
<context>
    <name>SettingsSmartPausingPane</name>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pausieren, wenn ich weg bin</translation>
    </message>
    <message>
        <source>No keyboard or mouse for a while counts as a break.</source>
        <translation>Eine Weile ohne Tastatur und Maus zählt als Pause.</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Keine Pausen während Anrufen</translation>
    </message>
    <message>
        <source>Waits until your call ends. A camera or microphone in use counts as a call.</source>
        <translation>Wartet, bis dein Anruf endet. Eine Kamera oder ein Mikrofon in Gebrauch zählt als Anruf.</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Silence all reminders until you turn this off.</source>
        <translation>Alle Erinnerungen bleiben stumm, bis du das ausschaltest.</translation>
    </message>
    <message>
        <source>Count me as away after</source>
        <translation>Als abwesend zählen nach</translation>
    </message>
</context>
<context>
    <name>SettingsTimerPane</name>
    <message>
        <source>Focus length</source>
        <translation>Länge der Fokuszeit</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Eigene Dauer (Minuten)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Länge der Pause</translation>
    </message>
    <message>
        <source>1 minute heads-up</source>
        <translation>Vorwarnung 1 Minute vorher</translation>
    </message>
    <message>
        <source>A gentle nudge before each break starts.</source>
        <translation>Ein sanfter Hinweis, bevor eine Pause beginnt.</translation>
    </message>
    <message>
        <source>Daily break goal</source>
        <translation>Tagesziel für Pausen</translation>
    </message>
</context>
<context>
    <name>SettingsWaterPane</name>
    <message>
        <source>Water reminders</source>
        <translation>Wasser-Erinnerungen</translation>
    </message>
    <message>
        <source>Only while the timer is running.</source>
        <translation>Nur während der Timer läuft.</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Erinnere mich alle</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>Quick amounts</source>
        <translation>Schnellmengen</translation>
    </message>
    <message>
        <source>Quick amount %1, in millilitres</source>
        <translation>Schnellmenge %1, in Millilitern</translation>
    </message>
</context>
<context>
    <name>SettingsWorkingHours</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1, range %2, from</source>
        <translation>%1, Zeitraum %2, von</translation>
    </message>
    <message>
        <source>%1, range %2, until</source>
        <translation>%1, Zeitraum %2, bis</translation>
    </message>
    <message>
        <source>Remove this range</source>
        <translation>Diesen Zeitraum entfernen</translation>
    </message>
    <message>
        <source>Remove %1&apos;s range %2</source>
        <translation>Zeitraum %2 am %1 entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a range on %1</source>
        <translation>Zeitraum am %1 hinzufügen</translation>
    </message>
    <message>
        <source>Copy to…</source>
        <translation>Kopieren nach …</translation>
    </message>
    <message>
        <source>Copy %1&apos;s hours to other days</source>
        <translation>Zeiten vom %1 auf andere Tage kopieren</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
</context>
<context>
    <name>StartupFailure</name>
    <message>
        <source>Nubo could not start.</source>
        <translation>Nubo konnte nicht starten.</translation>
    </message>
    <message>
        <source>%1

Nubo keeps its settings in %2 and its history in %3.</source>
        <translation>%1

Nubo speichert seine Einstellungen in %2 und seinen Verlauf in %3.</translation>
    </message>
</context>
<context>
    <name>StatCard</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>StatsPage</name>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pausen heute</translation>
    </message>
    <message>
        <source>Focus time today</source>
        <translation>Fokuszeit heute</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Skips used today</source>
        <translation>Heute übersprungen</translation>
    </message>
</context>
<context>
    <name>StatsScreen</name>
    <message>
        <source>Water this week</source>
        <translation>Wasser diese Woche</translation>
    </message>
    <message>
        <source>Water this year</source>
        <translation>Wasser dieses Jahr</translation>
    </message>
    <message>
        <source>Breaks this week</source>
        <translation>Pausen diese Woche</translation>
    </message>
    <message>
        <source>%1 streak</source>
        <translation>Serie im %1</translation>
    </message>
    <message>
        <source>Filled days hit the daily break goal (%1).</source>
        <translation>Gefüllte Tage haben das Tagesziel an Pausen erreicht (%1).</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Hydration streak: %1</source>
        <translation>Trinkserie: %1</translation>
    </message>
    <message>
        <source>%1 answered · %2 skipped</source>
        <translation>%1 beantwortet · %2 übersprungen</translation>
    </message>
    <message>
        <source>Last: %1 at %2</source>
        <translation>Zuletzt: %1 um %2</translation>
    </message>
    <message>
        <source>Nothing logged yet today</source>
        <translation>Heute noch nichts eingetragen</translation>
    </message>
</context>
<context>
    <name>StatsStrip</name>
    <message>
        <source>Breaks today</source>
        <translation>Pausen heute</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Day streak</source>
        <translation>Tage-Serie</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
</context>
<context>
    <name>StatsTexts</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Goal reached. Your back thanks you!</source>
        <translation>Ziel erreicht. Dein Rücken dankt dir!</translation>
    </message>
    <message>
        <source>Your back thanks you!</source>
        <translation>Dein Rücken dankt dir!</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row. Keep going!</source>
        <translation>
            <numerusform>%n Tag in Folge. Weiter so!</numerusform>
            <numerusform>%n Tage in Folge. Weiter so!</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready for your first stretch, %1?</source>
        <translation>Bereit für die erste Dehnpause, %1?</translation>
    </message>
    <message>
        <source>Ready for your first stretch?</source>
        <translation>Bereit für die erste Dehnpause?</translation>
    </message>
</context>
<context>
    <name>StepAway</name>
    <message>
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Walk or errands</source>
        <translation>Spaziergang oder Besorgungen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Set minutes</source>
        <translation>Minuten wählen</translation>
    </message>
    <message>
        <source>Enter 1 to 480</source>
        <translation>1 bis 480 eingeben</translation>
    </message>
    <message>
        <source>1 to 480</source>
        <translation>1 bis 480</translation>
    </message>
</context>
<context>
    <name>StepAwayPage</name>
    <message>
        <source>Step away</source>
        <translation>Kurz weg</translation>
    </message>
    <message>
        <source>Lunch, errands or a walk? We&apos;ll pause your timer and start fresh when you&apos;re back.</source>
        <translation>Mittagessen, Besorgungen oder ein Spaziergang? Wir halten deinen Timer an und starten neu, wenn du zurück bist.</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Wie lange</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Eigene Dauer (Minuten)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>StripItem</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TimeFormat</name>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1:%2 h</translation>
    </message>
</context>
<context>
    <name>TimerBody</name>
    <message>
        <source>Time left: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>%1. Break mode: %2</source>
        <translation>%1. Pausenmodus: %2</translation>
    </message>
    <message>
        <source>Start anyway until the end of the day?</source>
        <translation>Trotzdem bis zum Ende des Tages starten?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Start anyway</source>
        <translation>Trotzdem starten</translation>
    </message>
    <message>
        <source>Start anyway until the end of the day</source>
        <translation>Trotzdem bis zum Ende des Tages starten</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Jetzt Pause</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Kurz weg</translation>
    </message>
</context>
<context>
    <name>TimerPage</name>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>About Nubo</source>
        <translation>Über Nubo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TimerScreen</name>
    <message>
        <source>Break due</source>
        <translation>Pause fällig</translation>
    </message>
    <message>
        <source>Ready when you are, %1</source>
        <translation>Bereit, wenn du es bist, %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>TimerStateView</name>
    <message>
        <source>not started</source>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>until your next break</source>
        <translation>bis zur nächsten Pause</translation>
    </message>
    <message>
        <source>break on hold</source>
        <translation>Pause zurückgehalten</translation>
    </message>
    <message>
        <source>paused, no activity</source>
        <translation>angehalten, keine Aktivität</translation>
    </message>
    <message>
        <source>until your snoozed break</source>
        <translation>bis zur verschobenen Pause</translation>
    </message>
    <message>
        <source>break waiting</source>
        <translation>Pause wartet</translation>
    </message>
    <message>
        <source>stretch break</source>
        <translation>Dehnpause</translation>
    </message>
    <message>
        <source>nice stretch!</source>
        <translation>gut gedehnt!</translation>
    </message>
    <message>
        <source>welcome back</source>
        <translation>willkommen zurück</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>außerhalb der Arbeitszeiten</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>away</source>
        <translation>weg</translation>
    </message>
</context>
<context>
    <name>WarningChain</name>
    <message>
        <source>Finish your thought, then we&apos;ll stretch together.</source>
        <translation>Bring deinen Gedanken zu Ende, dann dehnen wir uns zusammen.</translation>
    </message>
    <message>
        <source>*yaaawn*</source>
        <translation>*gääähn*</translation>
    </message>
    <message>
        <source>Almost time...</source>
        <translation>Gleich ist es so weit …</translation>
    </message>
    <message>
        <source>Hmm, how long has it been?</source>
        <translation>Hm, wie lange ist es her?</translation>
    </message>
    <message>
        <source>Oh. A while.</source>
        <translation>Oh. Eine Weile.</translation>
    </message>
    <message>
        <source>Nice run. Coffee can wait a minute.</source>
        <translation>Gut gelaufen. Der Kaffee kann kurz warten.</translation>
    </message>
    <message>
        <source>Long stretch of focus...</source>
        <translation>Lange am Stück fokussiert …</translation>
    </message>
    <message>
        <source>Your shoulders agree.</source>
        <translation>Deine Schultern finden das auch.</translation>
    </message>
    <message>
        <source>Break coming up.</source>
        <translation>Gleich kommt eine Pause.</translation>
    </message>
</context>
<context>
    <name>WaterCard</name>
    <message>
        <source>How much did you drink?</source>
        <translation>Wie viel hast du getrunken?</translation>
    </message>
    <message>
        <source>Amount in millilitres</source>
        <translation>Menge in Millilitern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add this amount</source>
        <translation>Diese Menge hinzufügen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Other amount</source>
        <translation>Andere Menge</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Diesmal überspringen</translation>
    </message>
</context>
<context>
    <name>WaterCardScreen</name>
    <message>
        <source>%1 of %2 today</source>
        <translation>%1 von %2 heute</translation>
    </message>
</context>
<context>
    <name>WaterFormat</name>
    <message>
        <source>%1 ml</source>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>%1 L</source>
        <translation>%1 l</translation>
    </message>
</context>
<context>
    <name>WaterTodayCard</name>
    <message>
        <source>Water today</source>
        <translation>Wasser heute</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last drink</source>
        <translation>Letztes Getränk rückgängig machen</translation>
    </message>
</context>
<context>
    <name>WelcomeBackScreen</name>
    <message>
        <source>a moment</source>
        <translation>einen Moment</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>You were away for %1, so we paused your timer and counted it as a break.</source>
        <translation>Du warst %1 weg, also haben wir deinen Timer angehalten und das als Pause gezählt.</translation>
    </message>
</context>
<context>
    <name>WindowButtons</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>WindowFrame</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>nubo::AmountInput</name>
    <message>
        <source>Enter %1 to %2</source>
        <translation>%1 bis %2 eingeben</translation>
    </message>
</context>
<context>
    <name>nubo::BreakSessionViewModel</name>
    <message>
        <source>Nice stretch!</source>
        <translation>Gut gedehnt!</translation>
    </message>
    <message>
        <source>Nice stretch, {name}!</source>
        <translation>Gut gedehnt, {name}!</translation>
    </message>
</context>
<context>
    <name>nubo::FullScreenHoldViewModel</name>
    <message>
        <source>Hold breaks while an app is full screen</source>
        <translation>Pausen zurückhalten, solange eine App im Vollbild ist</translation>
    </message>
    <message>
        <source>A video, a game or slides filling the screen keeps a due break waiting until it leaves full screen.</source>
        <translation>Ein Video, ein Spiel oder eine Präsentation im Vollbild lässt eine fällige Pause warten, bis das Vollbild endet.</translation>
    </message>
    <message>
        <source>Under Wayland only apps that run through XWayland can be seen.</source>
        <translation>Unter Wayland sind nur Apps sichtbar, die über XWayland laufen.</translation>
    </message>
    <message>
        <source>Always hold</source>
        <translation>Immer zurückhalten</translation>
    </message>
    <message>
        <source>Never hold</source>
        <translation>Nie zurückhalten</translation>
    </message>
    <message>
        <source>The open windows cannot be seen here.</source>
        <translation>Die offenen Fenster sind hier nicht sichtbar.</translation>
    </message>
    <message>
        <source>No other app has a window open.</source>
        <translation>Keine andere App hat ein Fenster offen.</translation>
    </message>
    <message>
        <source>Could not save this change.</source>
        <translation>Diese Änderung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>nubo::HistoryExportViewModel</name>
    <message>
        <source>Export history as JSON</source>
        <translation>Verlauf als JSON exportieren</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Choose a folder for the CSV files</source>
        <translation>Ordner für die CSV-Dateien wählen</translation>
    </message>
    <message>
        <source>Choose where the history goes first.</source>
        <translation>Wähle zuerst, wohin der Verlauf soll.</translation>
    </message>
    <message>
        <source>%1 is already there. Press Replace to write over it.</source>
        <translation>%1 gibt es schon. Mit „Ersetzen“ wird die Datei überschrieben.</translation>
    </message>
    <message>
        <source>These files are already there: %1. Press Replace to write over them.</source>
        <translation>Diese Dateien gibt es schon: %1. Mit „Ersetzen“ werden sie überschrieben.</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Exported. Breaks: %1, days: %2, drinks: %3.</source>
        <translation>Exportiert. Pausen: %1, Tage: %2, Getränke: %3.</translation>
    </message>
    <message>
        <source>Damaged records left out: %1.</source>
        <translation>Ausgelassene beschädigte Einträge: %1.</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>One file with every break, day and drink.</source>
        <translation>Eine Datei mit allen Pausen, Tagen und Getränken.</translation>
    </message>
    <message>
        <source>Three files in a folder: break sessions, days and water.</source>
        <translation>Drei Dateien in einem Ordner: Pausen, Tage und Wasser.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>nubo::SaveNotice</name>
    <message>
        <source>Nubo can&apos;t save your breaks and water right now: the disk is full or can&apos;t be written. Reminders go on, and saving starts again by itself.</source>
        <translation>Nubo kann deine Pausen und dein Wasser gerade nicht speichern: Der Datenträger ist voll oder nicht beschreibbar. Die Erinnerungen laufen weiter, und das Speichern beginnt von selbst wieder.</translation>
    </message>
    <message>
        <source>Your last settings change couldn&apos;t be saved: the disk is full or can&apos;t be written.</source>
        <translation>Deine letzte Änderung an den Einstellungen konnte nicht gespeichert werden: Der Datenträger ist voll oder nicht beschreibbar.</translation>
    </message>
</context>
<context>
    <name>nubo::SettingsViewModel</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Enter 50 to 2000</source>
        <translation>50 bis 2000 eingeben</translation>
    </message>
</context>
<context>
    <name>nubo::TrayService</name>
    <message>
        <source>Off outside working hours</source>
        <translation>Aus außerhalb der Arbeitszeiten</translation>
    </message>
    <message>
        <source>Off until %1</source>
        <translation>Aus bis %1</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Zurückgehalten</translation>
    </message>
    <message>
        <source>Snoozed %1</source>
        <translation>Verschoben %1</translation>
    </message>
    <message>
        <source>Away %1</source>
        <translation>Weg %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Hi!</source>
        <translation>Hallo!</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Stretch?</source>
        <translation>Dehnen?</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>%1 · DND</source>
        <translation>%1 · Nicht stören</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Kurz weg</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene …</translation>
    </message>
    <message>
        <source>Start anyway until the end of the day</source>
        <translation>Trotzdem bis Tagesende starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Jetzt eine Pause machen</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>nubo::WaterCardViewModel</name>
    <message>
        <source>Time for some water?</source>
        <translation>Zeit für etwas Wasser?</translation>
    </message>
    <message>
        <source>Time for some water, {name}?</source>
        <translation>Zeit für etwas Wasser, {name}?</translation>
    </message>
</context>
<context>
    <name>nubo::WelcomeBackViewModel</name>
    <message>
        <source>Welcome back!</source>
        <translation>Willkommen zurück!</translation>
    </message>
    <message>
        <source>Welcome back, {name}!</source>
        <translation>Willkommen zurück, {name}!</translation>
    </message>
</context>
<context>
    <name>nubo::WorkingHoursViewModel</name>
    <message>
        <source>Only during working hours</source>
        <translation>Nur während der Arbeitszeiten</translation>
    </message>
    <message>
        <source>Outside these hours the timer rests, and it starts a fresh focus interval by itself when they begin.</source>
        <translation>Außerhalb dieser Zeiten ruht der Timer und beginnt von selbst eine neue Fokuszeit, wenn sie anfangen.</translation>
    </message>
    <message>
        <source>Write a time as hours and minutes, for example 09:00.</source>
        <translation>Gib eine Uhrzeit in Stunden und Minuten an, zum Beispiel 09:00.</translation>
    </message>
    <message>
        <source>A range must end at another time than it starts.</source>
        <translation>Ein Zeitraum muss zu einer anderen Zeit enden, als er beginnt.</translation>
    </message>
    <message>
        <source>The working hours could not be saved: %1</source>
        <translation>Die Arbeitszeiten konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
</TS>
