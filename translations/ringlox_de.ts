<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BlockingSocket</name>
    <message>
        <source>The connection is not open.</source>
        <translation>Die Verbindung ist nicht offen.</translation>
    </message>
    <message>
        <source>The secure connection was not set up in time.</source>
        <translation>Die gesicherte Verbindung kam nicht rechtzeitig zustande.</translation>
    </message>
    <message>
        <source>TLS is not available on this system.</source>
        <translation>TLS ist auf diesem System nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>CActionRunner</name>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 lässt sich nicht starten</translation>
    </message>
</context>
<context>
    <name>CActions</name>
    <message>
        <source>Popup</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>- none -</source>
        <translation>- keine -</translation>
    </message>
</context>
<context>
    <name>CActionsNet</name>
    <message>
        <source>No password is stored for the login %1 on the SMTP server %2. Enter it in the Options, on the page with the mail server.</source>
        <translation>Für die Anmeldung %1 am SMTP-Server %2 ist kein Passwort gespeichert. Geben Sie es in den Optionen auf der Seite mit dem Mailserver ein.</translation>
    </message>
    <message>
        <source>The password for the login %1 on the SMTP server %2 cannot be read: no keyring is available (%3). It must be typed when asked for.</source>
        <translation>Das Passwort für die Anmeldung %1 am SMTP-Server %2 lässt sich nicht lesen: kein Schlüsselbund verfügbar (%3). Es muss auf Nachfrage eingegeben werden.</translation>
    </message>
    <message>
        <source>The SMTP port %1 is not a port number.</source>
        <translation>Der SMTP-Port %1 ist keine Portnummer.</translation>
    </message>
    <message>
        <source>The message was not sent.</source>
        <translation>Die Nachricht wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Unable to post to the web - not connected</source>
        <translation>Senden ans Web nicht möglich – keine Verbindung</translation>
    </message>
    <message>
        <source>Unable to post to the web.</source>
        <translation>Senden ans Web nicht möglich.</translation>
    </message>
</context>
<context>
    <name>CAlarmDlg</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>CAlarmListModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Recurring alarm</source>
        <translation>Wiederkehrender Alarm</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>%1, complete</source>
        <translation>%1, erledigt</translation>
    </message>
</context>
<context>
    <name>CBuddyButton</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar for %1</source>
        <translation>Kalender für %1</translation>
    </message>
</context>
<context>
    <name>CCalendarWnd</name>
    <message>
        <source>SMTWTFS</source>
        <translation>SMDMDFS</translation>
    </message>
    <message>
        <source>Sorry, unable to copy the date to the Clipboard.</source>
        <translation>Das Datum lässt sich leider nicht in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Sorry, unable to copy the date to the Clipboard. I can&apos;t get it open.</source>
        <translation>Das Datum lässt sich leider nicht in die Zwischenablage kopieren. Sie lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Voriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>CClockPage</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>CClockSync</name>
    <message>
        <source>Invalid DateTime</source>
        <translation>Ungültige Zeitangabe</translation>
    </message>
    <message>
        <source>Unable to determine Time Zone</source>
        <translation>Die Zeitzone lässt sich nicht bestimmen</translation>
    </message>
    <message>
        <source>Unable to Connect to %1</source>
        <translation>Keine Verbindung zu %1</translation>
    </message>
    <message>
        <source>No time received from %1</source>
        <translation>Keine Zeit von %1 erhalten</translation>
    </message>
    <message>
        <source>The time server %1 sent %2, which cannot be the time now. The clock was not changed.</source>
        <translation>Der Zeitserver %1 sandte %2, das kann nicht die jetzige Zeit sein. Die Uhr wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The time server %1 says it is
	%2
but this computer&apos;s clock says
	%3

Set the clock to the server&apos;s time?</source>
        <translation>Laut Zeitserver %1 ist es
	%2
aber die Uhr dieses Rechners zeigt
	%3

Die Uhr auf die Zeit des Servers stellen?</translation>
    </message>
    <message>
        <source>Unable to set system time!
The time to set was %1.</source>
        <translation>Die Systemzeit lässt sich nicht stellen!
Gestellt werden sollte %1.</translation>
    </message>
    <message>
        <source>Your clock was set from:
	%1
	TO
	%2</source>
        <translation>Ihre Uhr wurde umgestellt von:
	%1
	AUF
	%2</translation>
    </message>
</context>
<context>
    <name>CClockWnd</name>
    <message>
        <source>Ringlox Pro Clock</source>
        <translation>Ringlox-Pro-Uhr</translation>
    </message>
</context>
<context>
    <name>CDate</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>CDlgAction</name>
    <message>
        <source>You have not selected any action for this alarm.<byte value="xd"/>
Continue with no action?</source>
        <translation>Sie haben für diesen Alarm keine Aktion gewählt.<byte value="xd"/>
Ohne Aktion fortfahren?</translation>
    </message>
    <message>
        <source>Action Required</source>
        <translation>Aktion erforderlich</translation>
    </message>
</context>
<context>
    <name>CDlgEmail</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Dem Betriebssystem fehlen
Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem verweigert
den Zugriff auf die angegebene Datei.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Für den Vorgang war nicht genug Speicher vorhanden.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(kein Win32-Programm oder fehlerhaftes Abbild).</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Dateizuordnung ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, die Anfrage lief ab.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, weil andere DDE-Transaktionen
liefen.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der angegebenen Dateiendung ist
kein Programm zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene Programmbibliothek wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Unbekannter Fehler (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Der Link lässt sich nicht öffnen:

</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Eine Freigabeverletzung ist aufgetreten. </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Unable to open the help page.</source>
        <translation>Die Hilfeseite lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Alarms will NOT be displayed if you exit. Are you sure you want to exit?</source>
        <translation>Nach dem Beenden werden KEINE Alarme mehr angezeigt. Wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Unable to read the alarm file %1.</source>
        <translation>Die Alarmdatei %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>CNewAlarmDlg</name>
    <message>
        <source>The Date and Time you entered has already passed.</source>
        <translation>Das eingegebene Datum und die Uhrzeit liegen bereits in der Vergangenheit.</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Zeit verstrichen</translation>
    </message>
    <message>
        <source>week(s) on</source>
        <translation>Woche(n) am</translation>
    </message>
    <message>
        <source>month(s) on</source>
        <translation>Monat(e) am</translation>
    </message>
    <message>
        <source>&amp;Recurring &gt;&gt;</source>
        <translation>&amp;Serie &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Recurring</source>
        <translation>&lt;&lt; &amp;Serie</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week of the month</source>
        <translation>Woche im Monat</translation>
    </message>
    <message>
        <source>Day of the week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Tag im Monat</translation>
    </message>
</context>
<context>
    <name>COptionsPropSheet</name>
    <message>
        <source>Unable to write the autostart entry %1.</source>
        <translation>Der Autostart-Eintrag %1 lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1.</source>
        <translation>Der Autostart-Eintrag %1 lässt sich nicht entfernen.</translation>
    </message>
    <message>
        <source>The password could not be stored in the keyring (%1). It is kept until the program ends and must be typed again after that.</source>
        <translation>Das Passwort ließ sich nicht im Schlüsselbund speichern (%1). Es bleibt bis zum Ende des Programms erhalten und muss danach erneut eingegeben werden.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>kept in the keyring; type to change</source>
        <translation>im Schlüsselbund; zum Ändern eintippen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>CRingloxApp</name>
    <message>
        <source>Unable to read the alarm file %1.</source>
        <translation>Die Alarmdatei %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Unable to read the alarm file %1. It was kept as %2.</source>
        <translation>Die Alarmdatei %1 lässt sich nicht lesen. Sie wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Unable to copy file, import failed.</source>
        <translation>Die Datei lässt sich nicht kopieren, der Import ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Unable to play sound specified for Alarm. Check to insure the sound chosen for your alarms in Control Panel/Sounds is valid.</source>
        <translation>Der für Alarme festgelegte Klang lässt sich nicht abspielen. Prüfen Sie, ob der in den Klangeinstellungen gewählte Alarmklang gültig ist.</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Sound and Video Files|*.oga;*.ogg;*.opus;*.flac;*.mp3;*.wav;*.m4a;*.aac;*.mp4;*.m4v;*.mkv;*.webm;*.ogv;*.avi;*.mov;*.mid;*.midi|Media Files (all types)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg;*.mp3;*.m3u;*.asf;*.asx;*.mov;*.qt;*.avi;*.ra;*.rm;*.ram;*.rmm;*.mid; *.midi; *.rmi|Audio Files (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff|Movie Files (*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe)|*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg|MP3 Files (*.mp3;*.m3u)|*.mp3;*.m3u|QuickTime Files (*.mov;*.qt)|*.mov;*.qt|Video Files (*.avi)|*.avi|RealMedia Files (*.ra;*.rm;*.ram;*.rmm)|*.ra;*.rm;*.ram;*.rmm|Microsoft streaming media files (*.asf;*.asx)|*.asf;*.asx|MIDI Files (*.mid; *.midi; *.rmi)|*.mid; *.midi; *.rmi|All Files (*.*)|*.*||</source>
        <translation>Ton- und Videodateien|*.oga;*.ogg;*.opus;*.flac;*.mp3;*.wav;*.m4a;*.aac;*.mp4;*.m4v;*.mkv;*.webm;*.ogv;*.avi;*.mov;*.mid;*.midi|Mediendateien (alle Typen)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg;*.mp3;*.m3u;*.asf;*.asx;*.mov;*.qt;*.avi;*.ra;*.rm;*.ram;*.rmm;*.mid; *.midi; *.rmi|Audiodateien (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff|Filmdateien (*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe)|*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg|MP3-Dateien (*.mp3;*.m3u)|*.mp3;*.m3u|QuickTime-Dateien (*.mov;*.qt)|*.mov;*.qt|Videodateien (*.avi)|*.avi|RealMedia-Dateien (*.ra;*.rm;*.ram;*.rmm)|*.ra;*.rm;*.ram;*.rmm|Microsoft-Streaming-Mediendateien (*.asf;*.asx)|*.asf;*.asx|MIDI-Dateien (*.mid; *.midi; *.rmi)|*.mid; *.midi; *.rmi|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Programs|*|Program Files (all types)|*.exe;*.com;*.bat;*.pif;*.lnk;*.vbs;*.js;*.url|Applications (*.exe;*.com)|*.exe;*.com|Batch Files (*.bat;*.pif)|*.bat;*.pif|Shortcuts (*.lnk)|*.lnk|Script Files (*.vbs;*.js)|*.vbs;*.js|Internet Shortcuts (*.url)|*.url|All Files (*.*)|*.*||</source>
        <translation>Programme|*|Programmdateien (alle Typen)|*.exe;*.com;*.bat;*.pif;*.lnk;*.vbs;*.js;*.url|Anwendungen (*.exe;*.com)|*.exe;*.com|Stapeldateien (*.bat;*.pif)|*.bat;*.pif|Verknüpfungen (*.lnk)|*.lnk|Skriptdateien (*.vbs;*.js)|*.vbs;*.js|Internetverknüpfungen (*.url)|*.url|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*||</source>
        <translation>Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Ringlox Pro is already running, but it does not answer. End the running copy, then start Ringlox Pro again.</source>
        <translation>Ringlox Pro läuft bereits, antwortet aber nicht. Beenden Sie die laufende Kopie und starten Sie Ringlox Pro dann erneut.</translation>
    </message>
    <message>
        <source>A previous version has been found, import?</source>
        <translation>Eine frühere Version wurde gefunden. Importieren?</translation>
    </message>
</context>
<context>
    <name>CRingloxDoc</name>
    <message>
        <source>Unable to save data!</source>
        <translation>Die Daten lassen sich nicht speichern!</translation>
    </message>
</context>
<context>
    <name>CRingloxView</name>
    <message>
        <source>There are %1 alarms due. Display alarms?</source>
        <translation>%1 Alarme sind fällig. Alarme anzeigen?</translation>
    </message>
    <message>
        <source>Alarms Due</source>
        <translation>Fällige Alarme</translation>
    </message>
    <message>
        <source>Unable to initialize timers - no alarms will sound!</source>
        <translation>Die Zeitgeber lassen sich nicht starten – es ertönen keine Alarme!</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerer Fehler</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>CSMTPConnection</name>
    <message>
        <source>Unable to create socket connection.</source>
        <translation>Die Verbindung lässt sich nicht aufbauen.</translation>
    </message>
</context>
<context>
    <name>CSMTPSocket</name>
    <message>
        <source>Unable to connect to the SMTP server %1 on port %2: %3.</source>
        <translation>Keine Verbindung zum SMTP-Server %1 an Port %2: %3.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der Zeit</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection: %2</source>
        <translation>Der SMTP-Server %1 hat die Verbindung abgelehnt: %2</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>die Begrüßung</translation>
    </message>
    <message>
        <source>The SMTP server %1 did not answer %2 in time.</source>
        <translation>Der SMTP-Server %1 hat auf %2 nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The SMTP server %1 closed the connection at %2.</source>
        <translation>Der SMTP-Server %1 hat die Verbindung bei %2 geschlossen.</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 failed at %2: %3.</source>
        <translation>Die Verbindung zum SMTP-Server %1 ist bei %2 gescheitert: %3.</translation>
    </message>
    <message>
        <source>The SMTP server %1 gave an unexpected reply to %2: %3</source>
        <translation>Der SMTP-Server %1 hat auf %2 unerwartet geantwortet: %3</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost at %2.</source>
        <translation>Die Verbindung zum SMTP-Server %1 ist bei %2 abgerissen.</translation>
    </message>
    <message>
        <source>The SMTP server %1 did not accept EHLO: %2</source>
        <translation>Der SMTP-Server %1 hat EHLO nicht angenommen: %2</translation>
    </message>
    <message>
        <source>The secure connection to the SMTP server %1 failed: %2 Nothing was sent.</source>
        <translation>Die gesicherte Verbindung zum SMTP-Server %1 ist gescheitert: %2 Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The SMTP server %1 does not offer STARTTLS, which the settings ask for. Nothing was sent.</source>
        <translation>Der SMTP-Server %1 bietet kein STARTTLS an, das die Einstellungen verlangen. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The SMTP server %1 sent data before the secure connection began. Nothing was sent.</source>
        <translation>Der SMTP-Server %1 hat vor Beginn der gesicherten Verbindung Daten gesendet. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The SMTP server %1 did not accept EHLO after STARTTLS.</source>
        <translation>Der SMTP-Server %1 hat EHLO nach STARTTLS nicht angenommen.</translation>
    </message>
    <message>
        <source>The password for the SMTP server %1 was not sent: the connection is not encrypted. Choose STARTTLS or TLS, or allow login without encryption.</source>
        <translation>Das Passwort für den SMTP-Server %1 wurde nicht gesendet: die Verbindung ist nicht verschlüsselt. Wählen Sie STARTTLS oder TLS, oder erlauben Sie die Anmeldung ohne Verschlüsselung.</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>die Anmeldung</translation>
    </message>
    <message>
        <source>The SMTP server %1 offers no login that this program knows (PLAIN or LOGIN). Nothing was sent.</source>
        <translation>Der SMTP-Server %1 bietet keine diesem Programm bekannte Anmeldung an (PLAIN oder LOGIN). Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the login: %2</source>
        <translation>Der SMTP-Server %1 hat die Anmeldung abgelehnt: %2</translation>
    </message>
    <message>
        <source>The message was not sent: an address, the subject or a header contains a line break.</source>
        <translation>Die Nachricht wurde nicht gesendet: eine Adresse, der Betreff oder eine Kopfzeile enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The message was not sent: its extra header lines are malformed.</source>
        <translation>Die Nachricht wurde nicht gesendet: ihre zusätzlichen Kopfzeilen sind fehlerhaft.</translation>
    </message>
    <message>
        <source>The message was not sent: it has no recipient.</source>
        <translation>Die Nachricht wurde nicht gesendet: sie hat keinen Empfänger.</translation>
    </message>
    <message>
        <source>The message was not sent: the address &quot;%1&quot; holds a character that an address may not hold (&lt;, &gt;, a blank or a control character).</source>
        <translation>Die Nachricht wurde nicht gesendet: die Adresse „%1“ enthält ein Zeichen, das in Adressen nicht stehen darf (&lt;, &gt;, ein Leerzeichen oder ein Steuerzeichen).</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost while the message was sent.</source>
        <translation>Die Verbindung zum SMTP-Server %1 ist beim Senden der Nachricht abgerissen.</translation>
    </message>
    <message>
        <source>the end of the message</source>
        <translation>dem Ende der Nachricht</translation>
    </message>
</context>
<context>
    <name>CScheduler</name>
    <message>
        <source>There are %1 alarms due. Display alarms?</source>
        <translation>%1 Alarme sind fällig. Alarme anzeigen?</translation>
    </message>
    <message>
        <source>Alarms Due</source>
        <translation>Fällige Alarme</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web post</source>
        <translation>Web-Übertragung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Unable to re-scheudle alarm!</source>
        <translation>Der Alarm lässt sich nicht neu planen!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>In Sync</source>
        <translation>Synchron</translation>
    </message>
    <message>
        <source>Alarm Going OFF!</source>
        <translation>Alarm klingelt!</translation>
    </message>
</context>
<context>
    <name>CViewCalendar</name>
    <message>
        <source>Import from iCalendar</source>
        <translation>Aus iCalendar importieren</translation>
    </message>
    <message>
        <source>Export to iCalendar</source>
        <translation>Nach iCalendar exportieren</translation>
    </message>
    <message>
        <source>Timers are not exported: iCalendar has no stopwatch. There is nothing else to export.</source>
        <translation>Timer werden nicht exportiert: iCalendar kennt keine Stoppuhr. Sonst gibt es nichts zu exportieren.</translation>
    </message>
    <message>
        <source>There are no items to export.</source>
        <translation>Es gibt keine Einträge zum Exportieren.</translation>
    </message>
    <message>
        <source> (timers are not exported)</source>
        <translation> (Timer werden nicht exportiert)</translation>
    </message>
    <message>
        <source>Unable to write the iCalendar file %1.</source>
        <translation>Die iCalendar-Datei %1 lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 exported to %2.</source>
        <translation>%1 nach %2 exportiert.</translation>
    </message>
    <message>
        <source> %1 not exported: timers have no form in iCalendar.</source>
        <translation> %1 nicht exportiert: Timer haben in iCalendar keine Form.</translation>
    </message>
    <message>
        <source>

Written in the nearest form iCalendar has:
</source>
        <translation>

In der nächstliegenden Form geschrieben, die iCalendar kennt:
</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Unable to read the iCalendar file %1.
%2</source>
        <translation>Die iCalendar-Datei %1 lässt sich nicht lesen.
%2</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)|*.ics|All Files (*.*)|*.*||</source>
        <translation>iCalendar-Dateien (*.ics)|*.ics|Alle Dateien (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>CViewCommands</name>
    <message>
        <source>Delete Alarm</source>
        <translation>Alarm löschen</translation>
    </message>
    <message>
        <source>Unable to scheudle alarm!</source>
        <translation>Der Alarm lässt sich nicht planen!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>TEST - Changes have no effect</source>
        <translation>TEST – Änderungen bleiben ohne Wirkung</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 items?</source>
        <translation>Diese %1 Einträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Alarm set for %1 is a &quot;Remind me again&quot; alarm for a recurring alarm. Deleting it removes ONLY this &quot;Remind me again&quot; alarm.  All recurring alarms will continue to be scheduled.</source>
        <translation>Der Alarm für %1 ist eine erneute Erinnerung an einen wiederkehrenden Alarm. Löschen entfernt NUR diese Erinnerung. Alle wiederkehrenden Alarme bleiben geplant.</translation>
    </message>
    <message>
        <source>Alarm set for %1 is recurring.  Deleting it removes all of its subsequent alarms.

Delete this alarm?</source>
        <translation>Der Alarm für %1 wiederholt sich. Löschen entfernt auch alle folgenden Alarme.

Diesen Alarm löschen?</translation>
    </message>
    <message>
        <source>Sorry, unable to copy this alarm to the Clipboard. I can&apos;t get it open.</source>
        <translation>Dieser Alarm lässt sich leider nicht in die Zwischenablage kopieren. Sie lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Sorry, unable to copy this alarm to the Clipboard.</source>
        <translation>Dieser Alarm lässt sich leider nicht in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>No Time Server selected. Would you like to do this now?</source>
        <translation>Es ist kein Zeitserver gewählt. Jetzt einen wählen?</translation>
    </message>
    <message>
        <source>Invalid Time Server</source>
        <translation>Ungültiger Zeitserver</translation>
    </message>
    <message>
        <source>Unable to Sync Clock - not connected</source>
        <translation>Die Uhr lässt sich nicht abgleichen – keine Verbindung</translation>
    </message>
    <message>
        <source>*Occurred* </source>
        <translation>*Eingetreten* </translation>
    </message>
</context>
<context>
    <name>CalDavClient</name>
    <message>
        <source>The calendar server&apos;s address &quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>Die Adresse des Kalenderservers „%1“ ist keine http://- oder https://-Adresse.</translation>
    </message>
    <message>
        <source>The calendar server&apos;s address must start with https:// so that the password does not travel in the clear (http:// is taken only for this computer).</source>
        <translation>Die Adresse des Kalenderservers muss mit https:// beginnen, damit das Passwort nicht im Klartext übertragen wird (http:// gilt nur für diesen Rechner).</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Der Abgleich wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The calendar server refused the user name or password (%1).</source>
        <translation>Der Kalenderserver hat Benutzername oder Passwort abgelehnt (%1).</translation>
    </message>
    <message>
        <source>Unable to reach the calendar server at %1: %2</source>
        <translation>Der Kalenderserver unter %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The calendar server answered %1 %2 for %3.</source>
        <translation>Der Kalenderserver antwortete %1 %2 auf %3.</translation>
    </message>
    <message>
        <source>The calendar server has no calendar at %1. Create one with the server&apos;s own tools, or give its address.</source>
        <translation>Der Kalenderserver hat unter %1 keinen Kalender. Legen Sie einen mit den Mitteln des Servers an, oder geben Sie seine Adresse an.</translation>
    </message>
</context>
<context>
    <name>CalDavSync</name>
    <message>
        <source>%1 sent</source>
        <translation>%1 gesendet</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 empfangen</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>Calendar synced: </source>
        <translation>Kalender abgeglichen: </translation>
    </message>
    <message>
        <source>; changed on both sides, the server&apos;s version kept as a copy: </source>
        <translation>; auf beiden Seiten geändert, die Fassung des Servers als Kopie behalten: </translation>
    </message>
    <message>
        <source>; %1 server item(s) could not be read</source>
        <translation>; %1 Einträge des Servers ließen sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>CalendarSync</name>
    <message>
        <source>Calendar Sync</source>
        <translation>Kalenderabgleich</translation>
    </message>
    <message>
        <source>No calendar server is set.</source>
        <translation>Es ist kein Kalenderserver eingestellt.</translation>
    </message>
    <message>
        <source>No calendar server is set. Give its address on the Calendar page of the Options.</source>
        <translation>Es ist kein Kalenderserver eingestellt. Geben Sie seine Adresse auf der Seite „Kalender“ der Optionen an.</translation>
    </message>
    <message>
        <source>Calendar: syncing...</source>
        <translation>Kalender: Abgleich läuft...</translation>
    </message>
    <message>
        <source>No password for %1 is stored; type it on the Calendar page of the Options.</source>
        <translation>Für %1 ist kein Passwort gespeichert; geben Sie es auf der Seite „Kalender“ der Optionen ein.</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1); type it on the Calendar page of the Options.</source>
        <translation>Der Schlüsselbund lieferte kein Passwort (%1); geben Sie es auf der Seite „Kalender“ der Optionen ein.</translation>
    </message>
    <message>
        <source>Calendar not synced: no password.</source>
        <translation>Kalender nicht abgeglichen: kein Passwort.</translation>
    </message>
    <message>
        <source>Calendar not synced: another list was opened.</source>
        <translation>Kalender nicht abgeglichen: eine andere Liste wurde geöffnet.</translation>
    </message>
    <message>
        <source>Calendar not synced, the changes wait for the next sync: </source>
        <translation>Kalender nicht abgeglichen, die Änderungen warten auf den nächsten Abgleich: </translation>
    </message>
    <message>
        <source>The calendar sync did not complete. Nothing is lost: what was not sent goes out with the next sync.

</source>
        <translation>Der Kalenderabgleich wurde nicht abgeschlossen. Nichts geht verloren: Was nicht gesendet wurde, geht beim nächsten Abgleich hinaus.

</translation>
    </message>
    <message>
        <source>Changed both here and on the calendar server, so both versions are kept; the server&apos;s is named &quot;(server copy)&quot;:
</source>
        <translation>Hier und auf dem Kalenderserver geändert, daher bleiben beide Fassungen erhalten; die des Servers heißt &quot;(server copy)&quot;:
</translation>
    </message>
    <message>
        <source>A calendar sync is running.</source>
        <translation>Ein Kalenderabgleich läuft bereits.</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Create a new alarm
New Alarm</source>
        <translation>Einen neuen Alarm anlegen
Neuer Alarm</translation>
    </message>
    <message>
        <source>Create a new countdown
New Countdown</source>
        <translation>Einen neuen Countdown anlegen
Neuer Countdown</translation>
    </message>
    <message>
        <source>Create and start a new timer
New Timer</source>
        <translation>Einen neuen Timer anlegen und starten
Neuer Timer</translation>
    </message>
    <message>
        <source>Create a new note
New Note</source>
        <translation>Eine neue Notiz anlegen
Neue Notiz</translation>
    </message>
    <message>
        <source>Change the selected item
Modify</source>
        <translation>Den gewählten Eintrag ändern
Ändern</translation>
    </message>
    <message>
        <source>Delete the selected items
Delete</source>
        <translation>Die gewählten Einträge löschen
Löschen</translation>
    </message>
    <message>
        <source>Test the selected item&apos;s actions
Test</source>
        <translation>Die Aktionen des gewählten Eintrags testen
Testen</translation>
    </message>
    <message>
        <source>Start the selected timer
Start Timer</source>
        <translation>Den gewählten Timer starten
Timer starten</translation>
    </message>
    <message>
        <source>Stop the selected timer
Stop Timer</source>
        <translation>Den gewählten Timer anhalten
Timer anhalten</translation>
    </message>
    <message>
        <source>Reset the selected timer to zero
Reset Timer</source>
        <translation>Den gewählten Timer auf null setzen
Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Mark the selected notes complete
Mark Complete</source>
        <translation>Die gewählten Notizen als erledigt markieren
Als erledigt markieren</translation>
    </message>
    <message>
        <source>Mark the selected notes not complete
Not Complete</source>
        <translation>Die gewählten Notizen als nicht erledigt markieren
Nicht erledigt</translation>
    </message>
    <message>
        <source>Find the next item with the same text
Find Next</source>
        <translation>Den nächsten Eintrag mit demselben Text suchen
Weitersuchen</translation>
    </message>
    <message>
        <source>Show today&apos;s items
Today</source>
        <translation>Die Einträge von heute zeigen
Heute</translation>
    </message>
    <message>
        <source>Show this week&apos;s items
This Week</source>
        <translation>Die Einträge dieser Woche zeigen
Diese Woche</translation>
    </message>
    <message>
        <source>Show this month&apos;s items
This Month</source>
        <translation>Die Einträge dieses Monats zeigen
Dieser Monat</translation>
    </message>
    <message>
        <source>Show this year&apos;s items
This Year</source>
        <translation>Die Einträge dieses Jahres zeigen
Dieses Jahr</translation>
    </message>
    <message>
        <source>Show all items
All</source>
        <translation>Alle Einträge zeigen
Alle</translation>
    </message>
    <message>
        <source>Show only notes
Notes Only</source>
        <translation>Nur Notizen zeigen
Nur Notizen</translation>
    </message>
    <message>
        <source>Keep this window above all others
Always on top</source>
        <translation>Dieses Fenster über allen anderen halten
Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Choose the actions new alarms and countdowns start with
Default Action</source>
        <translation>Die Aktionen wählen, mit denen neue Alarme und Countdowns beginnen
Standardaktion</translation>
    </message>
    <message>
        <source>Specify general, date, and time options
Specify Options (Ctrl+O)</source>
        <translation>Allgemeine, Datums- und Zeitoptionen festlegen
Optionen festlegen (Strg+O)</translation>
    </message>
    <message>
        <source>Set the computer&apos;s clock from the time server
Sync Clock</source>
        <translation>Die Uhr des Rechners nach dem Zeitserver stellen
Uhr abgleichen</translation>
    </message>
    <message>
        <source>View a monthly calendar
View Calendar</source>
        <translation>Einen Monatskalender zeigen
Kalender zeigen</translation>
    </message>
    <message>
        <source>Open Ringlox Pro and display the alarm list
Open</source>
        <translation>Ringlox Pro öffnen und die Alarmliste zeigen
Öffnen</translation>
    </message>
    <message>
        <source>Adjust windows system date and time
Adjust Date/Time</source>
        <translation>Datum und Uhrzeit des Systems einstellen
Datum/Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Cascase all open windows
Cascase Windows</source>
        <translation>Alle offenen Fenster überlappend anordnen
Fenster überlappend</translation>
    </message>
    <message>
        <source>Tile open windows horizontally
Tile Windows Horizontally</source>
        <translation>Die offenen Fenster untereinander anordnen
Fenster untereinander</translation>
    </message>
    <message>
        <source>Tile all open windows vertically
Tile Windows Vertically</source>
        <translation>Alle offenen Fenster nebeneinander anordnen
Fenster nebeneinander</translation>
    </message>
    <message>
        <source>Minimize all open windows
Minimize All Windows</source>
        <translation>Alle offenen Fenster minimieren
Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>Show taskbar properties
Taskbar Properties</source>
        <translation>Die Eigenschaften der Taskleiste zeigen
Taskleisten-Eigenschaften</translation>
    </message>
    <message>
        <source>Show task manager
Task Manager</source>
        <translation>Den Task-Manager zeigen
Task-Manager</translation>
    </message>
    <message>
        <source>Print the alarm list
Print</source>
        <translation>Die Alarmliste drucken
Drucken</translation>
    </message>
    <message>
        <source>Add the events and to-dos of an iCalendar file (.ics)
Import</source>
        <translation>Die Termine und Aufgaben einer iCalendar-Datei (.ics) hinzufügen
Importieren</translation>
    </message>
    <message>
        <source>Write the selected items, or all, to an iCalendar file (.ics)
Export</source>
        <translation>Die gewählten Einträge, oder alle, in eine iCalendar-Datei (.ics) schreiben
Exportieren</translation>
    </message>
    <message>
        <source>Send the list&apos;s changes to the calendar server and fetch its changes
Sync Calendar</source>
        <translation>Die Änderungen der Liste an den Kalenderserver senden und seine Änderungen holen
Kalender abgleichen</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten zeigen
Seitenansicht</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Den Drucker und die Druckoptionen ändern
Drucker einrichten</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Die Auswahl in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>Find an item by its description
Find</source>
        <translation>Einen Eintrag nach seiner Beschreibung suchen
Suchen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Quit Ringlox Pro. No alarms will be displayed.
Exit</source>
        <translation>Ringlox Pro beenden. Es werden keine Alarme angezeigt.
Beenden</translation>
    </message>
    <message>
        <source>Help Contents
Help</source>
        <translation>Inhalt der Hilfe
Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum Befehl anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Symbolleiste ein- oder ausblenden
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>Unable to open

%1

No program to open it was found. Install a web browser, or a program for this type of file.</source>
        <translation>%1

lässt sich nicht öffnen. Es wurde kein Programm dafür gefunden. Installieren Sie einen Webbrowser oder ein Programm für diesen Dateityp.</translation>
    </message>
</context>
<context>
    <name>Dialog_About</name>
    <message>
        <source>Alarms, countdowns, timers and notes. By Tarnwick.</source>
        <translation>Alarme, Countdowns, Timer und Notizen. Von Tarnwick.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Ringlox</source>
        <translation>Über Ringlox</translation>
    </message>
</context>
<context>
    <name>Dialog_Action</name>
    <message>
        <source>Popup dialog</source>
        <translation>Hinweisfenster</translation>
    </message>
    <message>
        <source>Play media</source>
        <translation>Medien abspielen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Run a program</source>
        <translation>Programm ausführen</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Send an email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Verfassen</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Post to a web page</source>
        <translation>An eine Webseite senden</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Form data:</source>
        <translation>Formulardaten:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>Dialog_CountDown</name>
    <message>
        <source>&amp;Remind me in:</source>
        <translation>&amp;Erinnern in:</translation>
    </message>
    <message>
        <source>&amp;Action:</source>
        <translation>&amp;Aktion:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Countdown</source>
        <translation>Neuer Countdown</translation>
    </message>
</context>
<context>
    <name>Dialog_Email</name>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>CC:</source>
        <translation>CC:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>Dialog_Find</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß/klein beachten</translation>
    </message>
    <message>
        <source>&amp;Include hidden items</source>
        <translation>&amp;Verborgene Einträge einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>Dialog_ModifyTimer</name>
    <message>
        <source>Start &amp;Date:</source>
        <translation>Start&amp;datum:</translation>
    </message>
    <message>
        <source>Start &amp;Time:</source>
        <translation>Start&amp;zeit:</translation>
    </message>
    <message>
        <source>&amp;End Date:</source>
        <translation>&amp;Enddatum:</translation>
    </message>
    <message>
        <source>E&amp;nd Time:</source>
        <translation>E&amp;ndzeit:</translation>
    </message>
    <message>
        <source>Elapsed Time:</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Modify Timer</source>
        <translation>Timer ändern</translation>
    </message>
</context>
<context>
    <name>Dialog_NewAlarm</name>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Action:</source>
        <translation>&amp;Aktion:</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Re&amp;curring Description:</source>
        <translation>Beschreibung der Se&amp;rie:</translation>
    </message>
    <message>
        <source>&amp;Recurring &gt;&gt;</source>
        <translation>&amp;Serie &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Ende:</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;When</source>
        <translation>&amp;Wann</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>week(s) on</source>
        <translation>Woche(n) am</translation>
    </message>
    <message>
        <source>on</source>
        <translation>am</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thurs.</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sa.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>the</source>
        <translation>am</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Neuer Alarm</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>First</source>
        <translation>ersten</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>Tag(e)</translation>
    </message>
</context>
<context>
    <name>Dialog_Note</name>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>&amp;Complete</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>Dialog_Notice</name>
    <message>
        <source>&amp;Remind me again in:</source>
        <translation>&amp;Erneut erinnern in:</translation>
    </message>
    <message>
        <source>Replay actions</source>
        <translation>Aktionen wiederholen</translation>
    </message>
    <message>
        <source>D&amp;on&apos;t remind me again.</source>
        <translation>&amp;Nicht mehr erinnern.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>Dialog_OptionsCalendar</name>
    <message>
        <source>Calendar server (CalDAV)</source>
        <translation>Kalenderserver (CalDAV)</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>Server&amp;adresse:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Sync &amp;every</source>
        <translation>Abgleich a&amp;lle</translation>
    </message>
    <message>
        <source>minutes (0: only Sync Calendar Now)</source>
        <translation>Minuten (0: nur auf Befehl)</translation>
    </message>
    <message>
        <source>The list syncs with the calendar at the address, or the first one the server keeps for the user.</source>
        <translation>Die Liste wird mit dem Kalender unter der Adresse abgeglichen, oder mit dem ersten, den der Server für den Benutzer führt.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>Dialog_OptionsClock</name>
    <message>
        <source>&amp;Date format:</source>
        <translation>&amp;Datumsformat:</translation>
    </message>
    <message>
        <source>&amp;Time format:</source>
        <translation>&amp;Zeitformat:</translation>
    </message>
    <message>
        <source>&amp;Show Time First</source>
        <translation>&amp;Uhrzeit zuerst</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>Hinter&amp;grund</translation>
    </message>
    <message>
        <source>T&amp;ransparent Background</source>
        <translation>&amp;Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>Use &amp;System Font Instead</source>
        <translation>S&amp;ystemschrift verwenden</translation>
    </message>
    <message>
        <source>Extra &amp;Width:</source>
        <translation>Extra-&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Vertical Nudge:</source>
        <translation>&amp;Vertikaler Versatz:</translation>
    </message>
    <message>
        <source>Extra &amp;Height:</source>
        <translation>Extra-&amp;Höhe:</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>Dialog_OptionsDate</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>System Long Format</source>
        <translation>Langes Systemformat</translation>
    </message>
    <message>
        <source>System Short Format</source>
        <translation>Kurzes Systemformat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>Dialog_OptionsGeneral</name>
    <message>
        <source>&amp;Start minimized</source>
        <translation>Minimiert &amp;starten</translation>
    </message>
    <message>
        <source>Auto mi&amp;nimize after alarm</source>
        <translation>Nach Alarm &amp;minimieren</translation>
    </message>
    <message>
        <source>Auto &amp;delete past alarms</source>
        <translation>Erledigte Alarme &amp;löschen</translation>
    </message>
    <message>
        <source>Cycle &amp;alarm sound</source>
        <translation>Alarm&amp;ton wiederholen</translation>
    </message>
    <message>
        <source>Alarms stay on top</source>
        <translation>Alarme im Vordergrund</translation>
    </message>
    <message>
        <source>Default Open Calendar</source>
        <translation>Kalender beim Öffnen</translation>
    </message>
    <message>
        <source>Time Server:</source>
        <translation>Zeitserver:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-Server:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>&amp;Remind me again in:</source>
        <translation>&amp;Erneut erinnern in:</translation>
    </message>
    <message>
        <source>&amp;Countdown amount:</source>
        <translation>&amp;Countdown-Dauer:</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Show icon in the &amp;panel</source>
        <translation>Symbol im &amp;Panel zeigen</translation>
    </message>
    <message>
        <source>Desktop no&amp;tifications</source>
        <translation>&amp;Benachrichtigungen</translation>
    </message>
    <message>
        <source>Start Ringlox Pro when I log in</source>
        <translation>Ringlox Pro bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Mailserver</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Sec&amp;urity:</source>
        <translation>Sic&amp;herheit:</translation>
    </message>
    <message>
        <source>My server requires a &amp;login</source>
        <translation>Mein Server verlangt eine &amp;Anmeldung</translation>
    </message>
    <message>
        <source>User na&amp;me:</source>
        <translation>Be&amp;nutzer:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Allow login without &amp;encryption</source>
        <translation>Anmeldung ohne &amp;Verschlüsselung erlauben</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>Dialog_OptionsTime</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>System Format</source>
        <translation>Systemformat</translation>
    </message>
    <message>
        <source>5:00 PM (12 Hour)</source>
        <translation>5:00 PM (12 Stunden)</translation>
    </message>
    <message>
        <source>17:00 (24 Hour)</source>
        <translation>17:00 (24 Stunden)</translation>
    </message>
    <message>
        <source>1700 (24 Hour)</source>
        <translation>1700 (24 Stunden)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>Dialog_Timer</name>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Timer</source>
        <translation>Neuer Timer</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Ringlox Pro Help</source>
        <translation>Ringlox-Pro-Hilfe</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Unable to find the help page.</source>
        <translation>Die Hilfeseite wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>monthly on day %1 every %2 months is written as BYMONTHDAY=%1: a month without day %1 is skipped here, while Ringlox moves on to the next month</source>
        <translation>monatlich am Tag %1 alle %2 Monate wird als BYMONTHDAY=%1 geschrieben: ein Monat ohne Tag %1 wird dort übersprungen, während Ringlox zum nächsten Monat weitergeht</translation>
    </message>
    <message>
        <source>written in UTC, the time zone %1 being unknown to the calendar library: its clock time moves at daylight-saving changes</source>
        <translation>in UTC geschrieben, da die Kalenderbibliothek die Zeitzone %1 nicht kennt: die Uhrzeit verschiebt sich bei der Sommerzeitumstellung</translation>
    </message>
    <message>
        <source>its pending reminder is not written; the series starts at the occurrence it belongs to</source>
        <translation>seine anstehende Erinnerung wird nicht geschrieben; die Serie beginnt mit dem Termin, zu dem sie gehört</translation>
    </message>
    <message>
        <source>only the first day of the month kept</source>
        <translation>nur der erste Monatstag behalten</translation>
    </message>
    <message>
        <source>a day counted from the month&apos;s end taken as the start&apos;s day</source>
        <translation>ein vom Monatsende gezählter Tag als Tag des Beginns genommen</translation>
    </message>
    <message>
        <source>only the first weekday kept</source>
        <translation>nur der erste Wochentag behalten</translation>
    </message>
    <message>
        <source>weekday position %1 taken as %2</source>
        <translation>Wochentagsposition %1 als %2 genommen</translation>
    </message>
    <message>
        <source>the last</source>
        <translation>der letzte</translation>
    </message>
    <message>
        <source>the first</source>
        <translation>der erste</translation>
    </message>
    <message>
        <source>BYHOUR/BYMINUTE/BYSECOND ignored</source>
        <translation>BYHOUR/BYMINUTE/BYSECOND übergangen</translation>
    </message>
    <message>
        <source>BYYEARDAY/BYWEEKNO ignored</source>
        <translation>BYYEARDAY/BYWEEKNO übergangen</translation>
    </message>
    <message>
        <source>every %1 seconds taken as every %2 minutes</source>
        <translation>alle %1 Sekunden als alle %2 Minuten genommen</translation>
    </message>
    <message>
        <source>BYDAY/BYMONTHDAY/BYMONTH ignored</source>
        <translation>BYDAY/BYMONTHDAY/BYMONTH übergangen</translation>
    </message>
    <message>
        <source>weekday positions ignored</source>
        <translation>Wochentagspositionen übergangen</translation>
    </message>
    <message>
        <source>weeks counted from Sunday</source>
        <translation>Wochen ab Sonntag gezählt</translation>
    </message>
    <message>
        <source>BYMONTH/BYSETPOS ignored</source>
        <translation>BYMONTH/BYSETPOS übergangen</translation>
    </message>
    <message>
        <source>every %1 years taken as every year</source>
        <translation>alle %1 Jahre als jährlich genommen</translation>
    </message>
    <message>
        <source>only the first month kept</source>
        <translation>nur der erste Monat behalten</translation>
    </message>
    <message>
        <source>unknown rule: one time only</source>
        <translation>unbekannte Regel: nur einmal</translation>
    </message>
    <message>
        <source>COUNT=%1 taken as an end date</source>
        <translation>COUNT=%1 als Enddatum genommen</translation>
    </message>
    <message>
        <source>(%1 without a summary)</source>
        <translation>(%1 ohne Titel)</translation>
    </message>
    <message>
        <source>unreadable part ignored: </source>
        <translation>unlesbarer Teil übergangen: </translation>
    </message>
    <message>
        <source>: a changed single occurrence of a series</source>
        <translation>: ein einzeln geänderter Termin einer Serie</translation>
    </message>
    <message>
        <source>: no start time</source>
        <translation>: keine Anfangszeit</translation>
    </message>
    <message>
        <source>unknown time zone, taken as local time</source>
        <translation>unbekannte Zeitzone, als Ortszeit genommen</translation>
    </message>
    <message>
        <source>%1 reminders, only the first kept</source>
        <translation>%1 Erinnerungen, nur die erste behalten</translation>
    </message>
    <message>
        <source>only the first RRULE kept</source>
        <translation>nur die erste RRULE behalten</translation>
    </message>
    <message>
        <source>steps of exactly 24 hours: the clock time moves by an hour at daylight-saving changes</source>
        <translation>Schritte von genau 24 Stunden: die Uhrzeit verschiebt sich bei der Sommerzeitumstellung um eine Stunde</translation>
    </message>
    <message>
        <source>due date not kept, notes have none</source>
        <translation>Fälligkeitsdatum nicht behalten, Notizen haben keins</translation>
    </message>
    <message>
        <source>repeating to-do kept once</source>
        <translation>wiederkehrende Aufgabe einmal behalten</translation>
    </message>
    <message>
        <source>reminder not kept, notes do not ring</source>
        <translation>Erinnerung nicht behalten, Notizen klingeln nicht</translation>
    </message>
    <message>
        <source>: journal entries have no place in the list</source>
        <translation>: Journaleinträge haben in der Liste keinen Platz</translation>
    </message>
    <message>
        <source>: not an event or to-do</source>
        <translation>: weder Termin noch Aufgabe</translation>
    </message>
    <message>
        <source>The file holds no iCalendar data.</source>
        <translation>Die Datei enthält keine iCalendar-Daten.</translation>
    </message>
    <message>
        <source>The file holds no iCalendar calendar (VCALENDAR).</source>
        <translation>Die Datei enthält keinen iCalendar-Kalender (VCALENDAR).</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 imported</source>
        <translation>%1 importiert</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 aktualisiert)</translation>
    </message>
    <message>
        <source>, %1 simplified: %2</source>
        <translation>, %1 vereinfacht: %2</translation>
    </message>
    <message>
        <source>, %1 not imported: %2</source>
        <translation>, %1 nicht importiert: %2</translation>
    </message>
    <message>
        <source>BYSETPOS ignored</source>
        <translation>BYSETPOS übergangen</translation>
    </message>
    <message>
        <source>BYMONTH ignored</source>
        <translation>BYMONTH übergangen</translation>
    </message>
    <message>
        <source>RDATE ignored</source>
        <translation>RDATE übergangen</translation>
    </message>
    <message>
        <source>EXDATE ignored</source>
        <translation>EXDATE übergangen</translation>
    </message>
    <message>
        <source>EXRULE ignored</source>
        <translation>EXRULE übergangen</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>The keyring did not answer.</source>
        <translation>Der Schlüsselbund hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>No keyring is available.</source>
        <translation>Kein Schlüsselbund verfügbar.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Alarm...	Ctrl+A</source>
        <translation>&amp;Alarm...	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Timer...	Ctrl+I</source>
        <translation>&amp;Timer...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Countdown...	Ctrl+D</source>
        <translation>&amp;Countdown...	Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Note...	Ctrl+N</source>
        <translation>&amp;Notiz...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Import from iCalendar...</source>
        <translation>&amp;Importieren aus iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export to iCalendar...</source>
        <translation>&amp;Exportieren nach iCalendar...</translation>
    </message>
    <message>
        <source>Sync Calen&amp;dar Now</source>
        <translation>&amp;Kalender jetzt abgleichen</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker ein&amp;richten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>Start &amp;Timer	Ctrl+E</source>
        <translation>Timer &amp;starten	Ctrl+E</translation>
    </message>
    <message>
        <source>Sto&amp;p Timer	Ctrl+R</source>
        <translation>Timer an&amp;halten	Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Reset Timer</source>
        <translation>Timer &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Sync Clock	Ctrl+Q</source>
        <translation>Uhr abgleichen	Ctrl+Q</translation>
    </message>
    <message>
        <source>Mar&amp;k Complete</source>
        <translation>Als erledigt &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Not Complete</source>
        <translation>&amp;Nicht erledigt</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>Su&amp;chen...	Ctrl+F</translation>
    </message>
    <message>
        <source>Find &amp;Next	F3</source>
        <translation>&amp;Weitersuchen	F3</translation>
    </message>
    <message>
        <source>&amp;Modify	Enter</source>
        <translation>Än&amp;dern	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Te&amp;st	Ctrl+S</source>
        <translation>&amp;Testen	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>A&amp;lways on top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Notes Only</source>
        <translation>&amp;Nur Notizen</translation>
    </message>
    <message>
        <source>To&amp;day	Ctrl+T</source>
        <translation>&amp;Heute	Ctrl+T</translation>
    </message>
    <message>
        <source>This &amp;Week	Ctrl+W</source>
        <translation>Diese &amp;Woche	Ctrl+W</translation>
    </message>
    <message>
        <source>This &amp;Month	Ctrl+M</source>
        <translation>Dieser &amp;Monat	Ctrl+M</translation>
    </message>
    <message>
        <source>This &amp;Year	Ctrl+Y</source>
        <translation>Dieses &amp;Jahr	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;All	Ctrl+J</source>
        <translation>&amp;Alle	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>&amp;Options...	Ctrl+O</source>
        <translation>&amp;Optionen...	Ctrl+O</translation>
    </message>
    <message>
        <source>De&amp;fault Action</source>
        <translation>Stan&amp;dardaktion</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Ringlox...</source>
        <translation>Ü&amp;ber Ringlox...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Start &amp;Timer</source>
        <translation>Timer &amp;starten</translation>
    </message>
    <message>
        <source>Sto&amp;p Timer</source>
        <translation>Timer an&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <source>Te&amp;st</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Infobereich</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Adjust Date/Time</source>
        <translation>&amp;Datum/Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Ca&amp;scade Windows</source>
        <translation>Fenster über&amp;lappend</translation>
    </message>
    <message>
        <source>Tile Windows &amp;Horizontally</source>
        <translation>Fenster &amp;untereinander</translation>
    </message>
    <message>
        <source>Tile Windows V&amp;ertically</source>
        <translation>Fenster n&amp;ebeneinander</translation>
    </message>
    <message>
        <source>&amp;Minimize All Windows</source>
        <translation>&amp;Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>Task&amp;bar Properties</source>
        <translation>&amp;Taskleisten-Eigenschaften</translation>
    </message>
    <message>
        <source>Tas&amp;k Manager...</source>
        <translation>Task-&amp;Manager...</translation>
    </message>
    <message>
        <source>Abou&amp;t...</source>
        <translation>&amp;Über...</translation>
    </message>
</context>
<context>
    <name>NoticeNotification</name>
    <message>
        <source>Remind me again in </source>
        <translation>Erneut erinnern in </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SmtpPasswordPrompt</name>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Passwort für %1 auf %2:</translation>
    </message>
    <message>
        <source>SMTP Password</source>
        <translation>SMTP-Kennwort</translation>
    </message>
</context>
<context>
    <name>SpanUnits</name>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>days(s)</source>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>TaskbarCommands</name>
    <message>
        <source>Arranging the windows is left to the window manager on this desktop.</source>
        <translation>Das Anordnen der Fenster übernimmt auf diesem Desktop die Fensterverwaltung.</translation>
    </message>
    <message>
        <source>Needs one of these programs, none of which is installed: %1.</source>
        <translation>Benötigt eines dieser Programme, von denen keines installiert ist: %1.</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Invalid Time Format.</source>
        <translation>Ungültiges Zeitformat.</translation>
    </message>
</context>
<context>
    <name>WebPost</name>
    <message>
        <source>Unable to post to the web: &quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>Senden ans Web nicht möglich: „%1“ ist keine http://- oder https://-Adresse.</translation>
    </message>
    <message>
        <source>Unable to post to %1: no complete answer within %2 seconds.</source>
        <translation>Senden an %1 nicht möglich: keine vollständige Antwort binnen %2 Sekunden.</translation>
    </message>
    <message>
        <source>Unable to post to %1: %2</source>
        <translation>Senden an %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Unable to post to %1: the server sent the form on to %2, another server; it was not sent there.</source>
        <translation>Senden an %1 nicht möglich: der Server leitete das Formular an %2 weiter, einen anderen Server; dorthin wurde es nicht gesendet.</translation>
    </message>
    <message>
        <source>Unable to post to %1: more than %2 redirections.</source>
        <translation>Senden an %1 nicht möglich: mehr als %2 Weiterleitungen.</translation>
    </message>
    <message>
        <source>Unable to post to %1: the server answered %2 %3.</source>
        <translation>Senden an %1 nicht möglich: der Server antwortete %2 %3.</translation>
    </message>
</context>
<context>
    <name>platform::CUpDown</name>
    <message>
        <source>Up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verringern</translation>
    </message>
</context>
</TS>
