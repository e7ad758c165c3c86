<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BlockingSocket</name>
    <message>
        <source>The connection is not open.</source>
        <translation>La connexion n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The secure connection was not set up in time.</source>
        <translation>La connexion sécurisée n&apos;a pas été établie à temps.</translation>
    </message>
    <message>
        <source>TLS is not available on this system.</source>
        <translation>TLS n&apos;est pas disponible sur ce système.</translation>
    </message>
</context>
<context>
    <name>CActionRunner</name>
    <message>
        <source>Unable to start %1</source>
        <translation>Impossible de lancer %1</translation>
    </message>
</context>
<context>
    <name>CActions</name>
    <message>
        <source>Popup</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>- none -</source>
        <translation>- aucune -</translation>
    </message>
</context>
<context>
    <name>CActionsNet</name>
    <message>
        <source>No password is stored for the login %1 on the SMTP server %2. Enter it in the Options, on the page with the mail server.</source>
        <translation>Aucun mot de passe n&apos;est enregistré pour l&apos;identifiant %1 sur le serveur SMTP %2. Saisissez-le dans les options, à la page du serveur de messagerie.</translation>
    </message>
    <message>
        <source>The password for the login %1 on the SMTP server %2 cannot be read: no keyring is available (%3). It must be typed when asked for.</source>
        <translation>Le mot de passe de l&apos;identifiant %1 sur le serveur SMTP %2 ne peut être lu&#xa0;: aucun trousseau disponible (%3). Il faudra le saisir à la demande.</translation>
    </message>
    <message>
        <source>The SMTP port %1 is not a port number.</source>
        <translation>Le port SMTP %1 n&apos;est pas un numéro de port.</translation>
    </message>
    <message>
        <source>The message was not sent.</source>
        <translation>Le message n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <source>Unable to post to the web - not connected</source>
        <translation>Impossible d&apos;envoyer sur le web&#xa0;: pas de connexion</translation>
    </message>
    <message>
        <source>Unable to post to the web.</source>
        <translation>Impossible d&apos;envoyer sur le web.</translation>
    </message>
</context>
<context>
    <name>CAlarmDlg</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>CAlarmListModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Recurring alarm</source>
        <translation>Alarme périodique</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>%1, complete</source>
        <translation>%1, terminée</translation>
    </message>
</context>
<context>
    <name>CBuddyButton</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar for %1</source>
        <translation>Calendrier pour %1</translation>
    </message>
</context>
<context>
    <name>CCalendarWnd</name>
    <message>
        <source>SMTWTFS</source>
        <translation>DLMMJVS</translation>
    </message>
    <message>
        <source>Sorry, unable to copy the date to the Clipboard.</source>
        <translation>Désolé, impossible de copier la date dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Sorry, unable to copy the date to the Clipboard. I can&apos;t get it open.</source>
        <translation>Désolé, impossible de copier la date dans le presse-papiers&#xa0;: il ne s&apos;ouvre pas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
</context>
<context>
    <name>CClockPage</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>CClockSync</name>
    <message>
        <source>Invalid DateTime</source>
        <translation>Date et heure non valides</translation>
    </message>
    <message>
        <source>Unable to determine Time Zone</source>
        <translation>Impossible de déterminer le fuseau horaire</translation>
    </message>
    <message>
        <source>Unable to Connect to %1</source>
        <translation>Impossible de se connecter à %1</translation>
    </message>
    <message>
        <source>No time received from %1</source>
        <translation>Aucune heure reçue de %1</translation>
    </message>
    <message>
        <source>The time server %1 sent %2, which cannot be the time now. The clock was not changed.</source>
        <translation>Le serveur de temps %1 a envoyé %2, ce qui ne peut pas être l&apos;heure actuelle. L&apos;horloge n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The time server %1 says it is
	%2
but this computer&apos;s clock says
	%3

Set the clock to the server&apos;s time?</source>
        <translation>Selon le serveur de temps %1, il est
	%2
mais l&apos;horloge de cet ordinateur indique
	%3

Régler l&apos;horloge sur l&apos;heure du serveur&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to set system time!
The time to set was %1.</source>
        <translation>Impossible de régler l&apos;heure du système&#xa0;!
L&apos;heure à régler était %1.</translation>
    </message>
    <message>
        <source>Your clock was set from:
	%1
	TO
	%2</source>
        <translation>Votre horloge a été réglée de&#xa0;:
	%1
	À
	%2</translation>
    </message>
</context>
<context>
    <name>CClockWnd</name>
    <message>
        <source>Ringlox Pro Clock</source>
        <translation>Horloge Ringlox Pro</translation>
    </message>
</context>
<context>
    <name>CDate</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
</context>
<context>
    <name>CDlgAction</name>
    <message>
        <source>You have not selected any action for this alarm.<byte value="xd"/>
Continue with no action?</source>
        <translation>Vous n&apos;avez choisi aucune action pour cette alarme.<byte value="xd"/>
Continuer sans action&#xa0;?</translation>
    </message>
    <message>
        <source>Action Required</source>
        <translation>Action requise</translation>
    </message>
</context>
<context>
    <name>CDlgEmail</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d&apos;exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d&apos;exploitation refuse
l&apos;accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire était insuffisante pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valide
(pas un .EXE Win32 ou image .EXE erronée).</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;association de fichier est
incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu
être terminée&#xa0;: la demande a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n&apos;a pas pu
être terminée car d&apos;autres transactions DDE
étaient en cours.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n&apos;est associée
à l&apos;extension de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque indiquée est introuvable.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Erreur inconnue (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossible d&apos;ouvrir le lien&#xa0;:

</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s&apos;est produite. </translation>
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
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Unable to open the help page.</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide.</translation>
    </message>
    <message>
        <source>Alarms will NOT be displayed if you exit. Are you sure you want to exit?</source>
        <translation>Si vous quittez, les alarmes NE seront PLUS affichées. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Unable to read the alarm file %1.</source>
        <translation>Impossible de lire le fichier d&apos;alarmes %1.</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
</context>
<context>
    <name>CNewAlarmDlg</name>
    <message>
        <source>The Date and Time you entered has already passed.</source>
        <translation>La date et l&apos;heure saisies sont déjà passées.</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Heure passée</translation>
    </message>
    <message>
        <source>week(s) on</source>
        <translation>semaine(s) le</translation>
    </message>
    <message>
        <source>month(s) on</source>
        <translation>mois, le</translation>
    </message>
    <message>
        <source>&amp;Recurring &gt;&gt;</source>
        <translation>&amp;Répéter &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Recurring</source>
        <translation>&lt;&lt; &amp;Répéter</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week of the month</source>
        <translation>Semaine du mois</translation>
    </message>
    <message>
        <source>Day of the week</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Jour du mois</translation>
    </message>
</context>
<context>
    <name>COptionsPropSheet</name>
    <message>
        <source>Unable to write the autostart entry %1.</source>
        <translation>Impossible d&apos;écrire l&apos;entrée de démarrage automatique %1.</translation>
    </message>
    <message>
        <source>Unable to remove the autostart entry %1.</source>
        <translation>Impossible de supprimer l&apos;entrée de démarrage automatique %1.</translation>
    </message>
    <message>
        <source>The password could not be stored in the keyring (%1). It is kept until the program ends and must be typed again after that.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré dans le trousseau (%1). Il est conservé jusqu&apos;à la fin du programme et devra ensuite être saisi à nouveau.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>kept in the keyring; type to change</source>
        <translation>dans le trousseau&#xa0;; tapez pour changer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>CRingloxApp</name>
    <message>
        <source>Unable to read the alarm file %1.</source>
        <translation>Impossible de lire le fichier d&apos;alarmes %1.</translation>
    </message>
    <message>
        <source>Unable to read the alarm file %1. It was kept as %2.</source>
        <translation>Impossible de lire le fichier d&apos;alarmes %1. Il a été conservé sous %2.</translation>
    </message>
    <message>
        <source>Unable to copy file, import failed.</source>
        <translation>Impossible de copier le fichier, l&apos;importation a échoué.</translation>
    </message>
    <message>
        <source>Unable to play sound specified for Alarm. Check to insure the sound chosen for your alarms in Control Panel/Sounds is valid.</source>
        <translation>Impossible de jouer le son choisi pour les alarmes. Vérifiez que le son choisi pour vos alarmes dans les réglages des sons est valide.</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Sound and Video Files|*.oga;*.ogg;*.opus;*.flac;*.mp3;*.wav;*.m4a;*.aac;*.mp4;*.m4v;*.mkv;*.webm;*.ogv;*.avi;*.mov;*.mid;*.midi|Media Files (all types)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg;*.mp3;*.m3u;*.asf;*.asx;*.mov;*.qt;*.avi;*.ra;*.rm;*.ram;*.rmm;*.mid; *.midi; *.rmi|Audio Files (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff|Movie Files (*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe)|*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg|MP3 Files (*.mp3;*.m3u)|*.mp3;*.m3u|QuickTime Files (*.mov;*.qt)|*.mov;*.qt|Video Files (*.avi)|*.avi|RealMedia Files (*.ra;*.rm;*.ram;*.rmm)|*.ra;*.rm;*.ram;*.rmm|Microsoft streaming media files (*.asf;*.asx)|*.asf;*.asx|MIDI Files (*.mid; *.midi; *.rmi)|*.mid; *.midi; *.rmi|All Files (*.*)|*.*||</source>
        <translation>Fichiers audio et vidéo|*.oga;*.ogg;*.opus;*.flac;*.mp3;*.wav;*.m4a;*.aac;*.mp4;*.m4v;*.mkv;*.webm;*.ogv;*.avi;*.mov;*.mid;*.midi|Fichiers multimédias (tous types)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff;*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg;*.mp3;*.m3u;*.asf;*.asx;*.mov;*.qt;*.avi;*.ra;*.rm;*.ram;*.rmm;*.mid; *.midi; *.rmi|Fichiers audio (*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff)|*.wav;*.snd;*.au;*.aif;*.aifc;*.aiff|Fichiers vidéo (*.mpeg;*.mpg;*.m1v;*.mp2;*.mpa;*.mpe)|*.m1v;*.mp2;*.mpa;*.mpe;*.mpeg;*.mpg|Fichiers MP3 (*.mp3;*.m3u)|*.mp3;*.m3u|Fichiers QuickTime (*.mov;*.qt)|*.mov;*.qt|Fichiers vidéo (*.avi)|*.avi|Fichiers RealMedia (*.ra;*.rm;*.ram;*.rmm)|*.ra;*.rm;*.ram;*.rmm|Fichiers de diffusion Microsoft (*.asf;*.asx)|*.asf;*.asx|Fichiers MIDI (*.mid; *.midi; *.rmi)|*.mid; *.midi; *.rmi|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Programs|*|Program Files (all types)|*.exe;*.com;*.bat;*.pif;*.lnk;*.vbs;*.js;*.url|Applications (*.exe;*.com)|*.exe;*.com|Batch Files (*.bat;*.pif)|*.bat;*.pif|Shortcuts (*.lnk)|*.lnk|Script Files (*.vbs;*.js)|*.vbs;*.js|Internet Shortcuts (*.url)|*.url|All Files (*.*)|*.*||</source>
        <translation>Programmes|*|Fichiers de programme (tous types)|*.exe;*.com;*.bat;*.pif;*.lnk;*.vbs;*.js;*.url|Applications (*.exe;*.com)|*.exe;*.com|Fichiers de commandes (*.bat;*.pif)|*.bat;*.pif|Raccourcis (*.lnk)|*.lnk|Fichiers de script (*.vbs;*.js)|*.vbs;*.js|Raccourcis Internet (*.url)|*.url|Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*||</source>
        <translation>Tous les fichiers (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Ringlox Pro is already running, but it does not answer. End the running copy, then start Ringlox Pro again.</source>
        <translation>Ringlox Pro est déjà lancé mais ne répond pas. Arrêtez la copie en cours, puis relancez Ringlox Pro.</translation>
    </message>
    <message>
        <source>A previous version has been found, import?</source>
        <translation>Une version précédente a été trouvée. L&apos;importer ?</translation>
    </message>
</context>
<context>
    <name>CRingloxDoc</name>
    <message>
        <source>Unable to save data!</source>
        <translation>Impossible d&apos;enregistrer les données&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CRingloxView</name>
    <message>
        <source>There are %1 alarms due. Display alarms?</source>
        <translation>%1 alarmes sont échues. Les afficher&#xa0;?</translation>
    </message>
    <message>
        <source>Alarms Due</source>
        <translation>Alarmes échues</translation>
    </message>
    <message>
        <source>Unable to initialize timers - no alarms will sound!</source>
        <translation>Impossible de démarrer les minuteries&#xa0;: aucune alarme ne sonnera&#xa0;!</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
</context>
<context>
    <name>CSMTPConnection</name>
    <message>
        <source>Unable to create socket connection.</source>
        <translation>Impossible de créer la connexion.</translation>
    </message>
</context>
<context>
    <name>CSMTPSocket</name>
    <message>
        <source>Unable to connect to the SMTP server %1 on port %2: %3.</source>
        <translation>Impossible de se connecter au serveur SMTP %1 sur le port %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>pas de réponse à temps</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the connection: %2</source>
        <translation>Le serveur SMTP %1 a refusé la connexion&#xa0;: %2</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>l&apos;accueil</translation>
    </message>
    <message>
        <source>The SMTP server %1 did not answer %2 in time.</source>
        <translation>Le serveur SMTP %1 n&apos;a pas répondu à temps à %2.</translation>
    </message>
    <message>
        <source>The SMTP server %1 closed the connection at %2.</source>
        <translation>Le serveur SMTP %1 a fermé la connexion pendant %2.</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 failed at %2: %3.</source>
        <translation>La connexion au serveur SMTP %1 a échoué pendant %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The SMTP server %1 gave an unexpected reply to %2: %3</source>
        <translation>Le serveur SMTP %1 a répondu de façon inattendue à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost at %2.</source>
        <translation>La connexion au serveur SMTP %1 a été perdue pendant %2.</translation>
    </message>
    <message>
        <source>The SMTP server %1 did not accept EHLO: %2</source>
        <translation>Le serveur SMTP %1 n&apos;a pas accepté EHLO&#xa0;: %2</translation>
    </message>
    <message>
        <source>The secure connection to the SMTP server %1 failed: %2 Nothing was sent.</source>
        <translation>La connexion sécurisée au serveur SMTP %1 a échoué&#xa0;: %2 Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The SMTP server %1 does not offer STARTTLS, which the settings ask for. Nothing was sent.</source>
        <translation>Le serveur SMTP %1 ne propose pas STARTTLS, que demandent les réglages. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The SMTP server %1 sent data before the secure connection began. Nothing was sent.</source>
        <translation>Le serveur SMTP %1 a envoyé des données avant le début de la connexion sécurisée. Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The SMTP server %1 did not accept EHLO after STARTTLS.</source>
        <translation>Le serveur SMTP %1 n&apos;a pas accepté EHLO après STARTTLS.</translation>
    </message>
    <message>
        <source>The password for the SMTP server %1 was not sent: the connection is not encrypted. Choose STARTTLS or TLS, or allow login without encryption.</source>
        <translation>Le mot de passe du serveur SMTP %1 n&apos;a pas été envoyé&#xa0;: la connexion n&apos;est pas chiffrée. Choisissez STARTTLS ou TLS, ou autorisez l&apos;identification non chiffrée.</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>l&apos;identification</translation>
    </message>
    <message>
        <source>The SMTP server %1 offers no login that this program knows (PLAIN or LOGIN). Nothing was sent.</source>
        <translation>Le serveur SMTP %1 ne propose aucune identification connue de ce programme (PLAIN ou LOGIN). Rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>The SMTP server %1 refused the login: %2</source>
        <translation>Le serveur SMTP %1 a refusé l&apos;identification&#xa0;: %2</translation>
    </message>
    <message>
        <source>The message was not sent: an address, the subject or a header contains a line break.</source>
        <translation>Le message n&apos;a pas été envoyé&#xa0;: une adresse, l&apos;objet ou un en-tête contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The message was not sent: its extra header lines are malformed.</source>
        <translation>Le message n&apos;a pas été envoyé&#xa0;: ses en-têtes supplémentaires sont mal formés.</translation>
    </message>
    <message>
        <source>The message was not sent: it has no recipient.</source>
        <translation>Le message n&apos;a pas été envoyé&#xa0;: il n&apos;a pas de destinataire.</translation>
    </message>
    <message>
        <source>The message was not sent: the address &quot;%1&quot; holds a character that an address may not hold (&lt;, &gt;, a blank or a control character).</source>
        <translation>Le message n&apos;a pas été envoyé&#xa0;: l&apos;adresse «&#xa0;%1&#xa0;» contient un caractère interdit dans une adresse (&lt;, &gt;, une espace ou un caractère de contrôle).</translation>
    </message>
    <message>
        <source>The connection to the SMTP server %1 was lost while the message was sent.</source>
        <translation>La connexion au serveur SMTP %1 a été perdue pendant l&apos;envoi du message.</translation>
    </message>
    <message>
        <source>the end of the message</source>
        <translation>la fin du message</translation>
    </message>
</context>
<context>
    <name>CScheduler</name>
    <message>
        <source>There are %1 alarms due. Display alarms?</source>
        <translation>%1 alarmes sont échues. Les afficher&#xa0;?</translation>
    </message>
    <message>
        <source>Alarms Due</source>
        <translation>Alarmes échues</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web post</source>
        <translation>Envoi web</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Unable to re-scheudle alarm!</source>
        <translation>Impossible de reprogrammer l&apos;alarme&#xa0;!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>In Sync</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Alarm Going OFF!</source>
        <translation>L&apos;alarme sonne&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CViewCalendar</name>
    <message>
        <source>Import from iCalendar</source>
        <translation>Importer depuis iCalendar</translation>
    </message>
    <message>
        <source>Export to iCalendar</source>
        <translation>Exporter vers iCalendar</translation>
    </message>
    <message>
        <source>Timers are not exported: iCalendar has no stopwatch. There is nothing else to export.</source>
        <translation>Les chronomètres ne sont pas exportés&#xa0;: iCalendar n&apos;en connaît pas. Il n&apos;y a rien d&apos;autre à exporter.</translation>
    </message>
    <message>
        <source>There are no items to export.</source>
        <translation>Il n&apos;y a aucun élément à exporter.</translation>
    </message>
    <message>
        <source> (timers are not exported)</source>
        <translation> (les chronomètres ne sont pas exportés)</translation>
    </message>
    <message>
        <source>Unable to write the iCalendar file %1.</source>
        <translation>Impossible d&apos;écrire le fichier iCalendar %1.</translation>
    </message>
    <message>
        <source>%1 exported to %2.</source>
        <translation>%1 exporté(s) vers %2.</translation>
    </message>
    <message>
        <source> %1 not exported: timers have no form in iCalendar.</source>
        <translation> %1 non exporté(s)&#xa0;: les chronomètres n&apos;ont pas de forme dans iCalendar.</translation>
    </message>
    <message>
        <source>

Written in the nearest form iCalendar has:
</source>
        <translation>

Écrit sous la forme la plus proche qu&apos;offre iCalendar&#xa0;:
</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>Unable to read the iCalendar file %1.
%2</source>
        <translation>Impossible de lire le fichier iCalendar %1.
%2</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)|*.ics|All Files (*.*)|*.*||</source>
        <translation>Fichiers iCalendar (*.ics)|*.ics|Tous les fichiers (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>CViewCommands</name>
    <message>
        <source>Delete Alarm</source>
        <translation>Supprimer l&apos;alarme</translation>
    </message>
    <message>
        <source>Unable to scheudle alarm!</source>
        <translation>Impossible de programmer l&apos;alarme&#xa0;!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>TEST - Changes have no effect</source>
        <translation>TEST – les modifications sont sans effet</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 items?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 éléments&#xa0;?</translation>
    </message>
    <message>
        <source>Alarm set for %1 is a &quot;Remind me again&quot; alarm for a recurring alarm. Deleting it removes ONLY this &quot;Remind me again&quot; alarm.  All recurring alarms will continue to be scheduled.</source>
        <translation>L&apos;alarme de %1 est un nouveau rappel d&apos;une alarme récurrente. La supprimer n&apos;enlève QUE ce rappel. Toutes les alarmes récurrentes restent programmées.</translation>
    </message>
    <message>
        <source>Alarm set for %1 is recurring.  Deleting it removes all of its subsequent alarms.

Delete this alarm?</source>
        <translation>L&apos;alarme de %1 est récurrente. La supprimer enlève aussi toutes les suivantes.

Supprimer cette alarme&#xa0;?</translation>
    </message>
    <message>
        <source>Sorry, unable to copy this alarm to the Clipboard. I can&apos;t get it open.</source>
        <translation>Désolé, impossible de copier cette alarme dans le presse-papiers&#xa0;: il ne s&apos;ouvre pas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Sorry, unable to copy this alarm to the Clipboard.</source>
        <translation>Désolé, impossible de copier cette alarme dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not found.</source>
        <translation>«&#xa0;%1&#xa0;» introuvable.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>No Time Server selected. Would you like to do this now?</source>
        <translation>Aucun serveur de temps n&apos;est choisi. Voulez-vous le faire maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Invalid Time Server</source>
        <translation>Serveur de temps non valide</translation>
    </message>
    <message>
        <source>Unable to Sync Clock - not connected</source>
        <translation>Impossible de synchroniser l&apos;horloge&#xa0;: pas de connexion</translation>
    </message>
    <message>
        <source>*Occurred* </source>
        <translation>*Passé* </translation>
    </message>
</context>
<context>
    <name>CalDavClient</name>
    <message>
        <source>The calendar server&apos;s address &quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>L&apos;adresse du serveur de calendrier «&#xa0;%1&#xa0;» n&apos;est pas une adresse http:// ou https://.</translation>
    </message>
    <message>
        <source>The calendar server&apos;s address must start with https:// so that the password does not travel in the clear (http:// is taken only for this computer).</source>
        <translation>L&apos;adresse du serveur de calendrier doit commencer par https:// pour que le mot de passe ne circule pas en clair (http:// n&apos;est accepté que pour cet ordinateur).</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>La synchronisation a été arrêtée.</translation>
    </message>
    <message>
        <source>The calendar server refused the user name or password (%1).</source>
        <translation>Le serveur de calendrier a refusé le nom d&apos;utilisateur ou le mot de passe (%1).</translation>
    </message>
    <message>
        <source>Unable to reach the calendar server at %1: %2</source>
        <translation>Impossible de joindre le serveur de calendrier à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The calendar server answered %1 %2 for %3.</source>
        <translation>Le serveur de calendrier a répondu %1 %2 pour %3.</translation>
    </message>
    <message>
        <source>The calendar server has no calendar at %1. Create one with the server&apos;s own tools, or give its address.</source>
        <translation>Le serveur de calendrier n&apos;a pas de calendrier à %1. Créez-en un avec les outils du serveur, ou indiquez son adresse.</translation>
    </message>
</context>
<context>
    <name>CalDavSync</name>
    <message>
        <source>%1 sent</source>
        <translation>%1 envoyé(s)</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 reçu(s)</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 supprimé(s)</translation>
    </message>
    <message>
        <source>Calendar synced: </source>
        <translation>Calendrier synchronisé&#xa0;: </translation>
    </message>
    <message>
        <source>; changed on both sides, the server&apos;s version kept as a copy: </source>
        <translation>&#xa0;; modifié des deux côtés, la version du serveur gardée en copie&#xa0;: </translation>
    </message>
    <message>
        <source>; %1 server item(s) could not be read</source>
        <translation>&#xa0;; %1 élément(s) du serveur illisible(s)</translation>
    </message>
</context>
<context>
    <name>CalendarSync</name>
    <message>
        <source>Calendar Sync</source>
        <translation>Synchronisation du calendrier</translation>
    </message>
    <message>
        <source>No calendar server is set.</source>
        <translation>Aucun serveur de calendrier n&apos;est défini.</translation>
    </message>
    <message>
        <source>No calendar server is set. Give its address on the Calendar page of the Options.</source>
        <translation>Aucun serveur de calendrier n&apos;est défini. Indiquez son adresse à la page «&#xa0;Calendrier&#xa0;» des options.</translation>
    </message>
    <message>
        <source>Calendar: syncing...</source>
        <translation>Calendrier&#xa0;: synchronisation...</translation>
    </message>
    <message>
        <source>No password for %1 is stored; type it on the Calendar page of the Options.</source>
        <translation>Aucun mot de passe n&apos;est enregistré pour %1&#xa0;; saisissez-le à la page «&#xa0;Calendrier&#xa0;» des options.</translation>
    </message>
    <message>
        <source>The keyring gave no password (%1); type it on the Calendar page of the Options.</source>
        <translation>Le trousseau n&apos;a fourni aucun mot de passe (%1)&#xa0;; saisissez-le à la page «&#xa0;Calendrier&#xa0;» des options.</translation>
    </message>
    <message>
        <source>Calendar not synced: no password.</source>
        <translation>Calendrier non synchronisé&#xa0;: pas de mot de passe.</translation>
    </message>
    <message>
        <source>Calendar not synced: another list was opened.</source>
        <translation>Calendrier non synchronisé&#xa0;: une autre liste a été ouverte.</translation>
    </message>
    <message>
        <source>Calendar not synced, the changes wait for the next sync: </source>
        <translation>Calendrier non synchronisé, les modifications attendent la prochaine synchronisation&#xa0;: </translation>
    </message>
    <message>
        <source>The calendar sync did not complete. Nothing is lost: what was not sent goes out with the next sync.

</source>
        <translation>La synchronisation du calendrier n&apos;a pas abouti. Rien n&apos;est perdu&#xa0;: ce qui n&apos;a pas été envoyé partira à la prochaine synchronisation.

</translation>
    </message>
    <message>
        <source>Changed both here and on the calendar server, so both versions are kept; the server&apos;s is named &quot;(server copy)&quot;:
</source>
        <translation>Modifié ici et sur le serveur de calendrier&#xa0;: les deux versions sont conservées&#xa0;; celle du serveur s&apos;appelle &quot;(server copy)&quot;&#xa0;:
</translation>
    </message>
    <message>
        <source>A calendar sync is running.</source>
        <translation>Une synchronisation du calendrier est en cours.</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Create a new alarm
New Alarm</source>
        <translation>Créer une nouvelle alarme
Nouvelle alarme</translation>
    </message>
    <message>
        <source>Create a new countdown
New Countdown</source>
        <translation>Créer un nouveau compte à rebours
Nouveau compte à rebours</translation>
    </message>
    <message>
        <source>Create and start a new timer
New Timer</source>
        <translation>Créer et démarrer un nouveau chronomètre
Nouveau chronomètre</translation>
    </message>
    <message>
        <source>Create a new note
New Note</source>
        <translation>Créer une nouvelle note
Nouvelle note</translation>
    </message>
    <message>
        <source>Change the selected item
Modify</source>
        <translation>Modifier l&apos;élément sélectionné
Modifier</translation>
    </message>
    <message>
        <source>Delete the selected items
Delete</source>
        <translation>Supprimer les éléments sélectionnés
Supprimer</translation>
    </message>
    <message>
        <source>Test the selected item&apos;s actions
Test</source>
        <translation>Tester les actions de l&apos;élément sélectionné
Tester</translation>
    </message>
    <message>
        <source>Start the selected timer
Start Timer</source>
        <translation>Démarrer le chronomètre sélectionné
Démarrer le chronomètre</translation>
    </message>
    <message>
        <source>Stop the selected timer
Stop Timer</source>
        <translation>Arrêter le chronomètre sélectionné
Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>Reset the selected timer to zero
Reset Timer</source>
        <translation>Remettre à zéro le chronomètre sélectionné
Réinitialiser le chronomètre</translation>
    </message>
    <message>
        <source>Mark the selected notes complete
Mark Complete</source>
        <translation>Marquer les notes sélectionnées comme terminées
Marquer comme terminé</translation>
    </message>
    <message>
        <source>Mark the selected notes not complete
Not Complete</source>
        <translation>Marquer les notes sélectionnées comme non terminées
Non terminé</translation>
    </message>
    <message>
        <source>Find the next item with the same text
Find Next</source>
        <translation>Rechercher l&apos;élément suivant ayant le même texte
Rechercher le suivant</translation>
    </message>
    <message>
        <source>Show today&apos;s items
Today</source>
        <translation>Afficher les éléments d&apos;aujourd&apos;hui
Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Show this week&apos;s items
This Week</source>
        <translation>Afficher les éléments de cette semaine
Cette semaine</translation>
    </message>
    <message>
        <source>Show this month&apos;s items
This Month</source>
        <translation>Afficher les éléments de ce mois-ci
Ce mois-ci</translation>
    </message>
    <message>
        <source>Show this year&apos;s items
This Year</source>
        <translation>Afficher les éléments de cette année
Cette année</translation>
    </message>
    <message>
        <source>Show all items
All</source>
        <translation>Afficher tous les éléments
Tout</translation>
    </message>
    <message>
        <source>Show only notes
Notes Only</source>
        <translation>Afficher seulement les notes
Notes seulement</translation>
    </message>
    <message>
        <source>Keep this window above all others
Always on top</source>
        <translation>Garder cette fenêtre au-dessus des autres
Toujours au premier plan</translation>
    </message>
    <message>
        <source>Choose the actions new alarms and countdowns start with
Default Action</source>
        <translation>Choisir les actions des nouvelles alarmes et des nouveaux comptes à rebours
Action par défaut</translation>
    </message>
    <message>
        <source>Specify general, date, and time options
Specify Options (Ctrl+O)</source>
        <translation>Définir les options générales, de date et d&apos;heure
Définir les options (Ctrl+O)</translation>
    </message>
    <message>
        <source>Set the computer&apos;s clock from the time server
Sync Clock</source>
        <translation>Régler l&apos;horloge de l&apos;ordinateur sur le serveur de temps
Synchroniser l&apos;horloge</translation>
    </message>
    <message>
        <source>View a monthly calendar
View Calendar</source>
        <translation>Afficher un calendrier mensuel
Afficher le calendrier</translation>
    </message>
    <message>
        <source>Open Ringlox Pro and display the alarm list
Open</source>
        <translation>Ouvrir Ringlox Pro et afficher la liste des alarmes
Ouvrir</translation>
    </message>
    <message>
        <source>Adjust windows system date and time
Adjust Date/Time</source>
        <translation>Régler la date et l&apos;heure du système
Régler la date et l&apos;heure</translation>
    </message>
    <message>
        <source>Cascase all open windows
Cascase Windows</source>
        <translation>Disposer toutes les fenêtres ouvertes en cascade
Fenêtres en cascade</translation>
    </message>
    <message>
        <source>Tile open windows horizontally
Tile Windows Horizontally</source>
        <translation>Disposer les fenêtres ouvertes en mosaïque horizontale
Mosaïque horizontale</translation>
    </message>
    <message>
        <source>Tile all open windows vertically
Tile Windows Vertically</source>
        <translation>Disposer toutes les fenêtres ouvertes en mosaïque verticale
Mosaïque verticale</translation>
    </message>
    <message>
        <source>Minimize all open windows
Minimize All Windows</source>
        <translation>Réduire toutes les fenêtres ouvertes
Réduire toutes les fenêtres</translation>
    </message>
    <message>
        <source>Show taskbar properties
Taskbar Properties</source>
        <translation>Afficher les propriétés de la barre des tâches
Propriétés de la barre des tâches</translation>
    </message>
    <message>
        <source>Show task manager
Task Manager</source>
        <translation>Afficher le gestionnaire des tâches
Gestionnaire des tâches</translation>
    </message>
    <message>
        <source>Print the alarm list
Print</source>
        <translation>Imprimer la liste des alarmes
Imprimer</translation>
    </message>
    <message>
        <source>Add the events and to-dos of an iCalendar file (.ics)
Import</source>
        <translation>Ajouter les événements et les tâches d&apos;un fichier iCalendar (.ics)
Importer</translation>
    </message>
    <message>
        <source>Write the selected items, or all, to an iCalendar file (.ics)
Export</source>
        <translation>Écrire les éléments sélectionnés, ou tous, dans un fichier iCalendar (.ics)
Exporter</translation>
    </message>
    <message>
        <source>Send the list&apos;s changes to the calendar server and fetch its changes
Sync Calendar</source>
        <translation>Envoyer les modifications de la liste au serveur de calendrier et récupérer les siennes
Synchroniser le calendrier</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Changer l&apos;imprimante et les options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copier la sélection dans le presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Couper la sélection et la placer dans le presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Find an item by its description
Find</source>
        <translation>Rechercher un élément par sa description
Rechercher</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Quit Ringlox Pro. No alarms will be displayed.
Exit</source>
        <translation>Quitter Ringlox Pro. Aucune alarme ne sera affichée.
Quitter</translation>
    </message>
    <message>
        <source>Help Contents
Help</source>
        <translation>Sommaire de l&apos;aide
Aide</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Afficher l&apos;aide sur la tâche ou la commande en cours
Aide</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Afficher l&apos;aide sur les boutons, menus et fenêtres cliqués
Aide</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Afficher ou masquer la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Veuillez saisir un nombre entier positif.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez ne pas saisir plus de %1 caractères.</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>Unable to open

%1

No program to open it was found. Install a web browser, or a program for this type of file.</source>
        <translation>Impossible d&apos;ouvrir

%1

Aucun programme pour l&apos;ouvrir n&apos;a été trouvé. Installez un navigateur web ou un programme pour ce type de fichier.</translation>
    </message>
</context>
<context>
    <name>Dialog_About</name>
    <message>
        <source>Alarms, countdowns, timers and notes. By Tarnwick.</source>
        <translation>Alarmes, comptes à rebours, chronomètres et notes. Par Tarnwick.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Ringlox</source>
        <translation>À propos de Ringlox</translation>
    </message>
</context>
<context>
    <name>Dialog_Action</name>
    <message>
        <source>Popup dialog</source>
        <translation>Fenêtre de rappel</translation>
    </message>
    <message>
        <source>Play media</source>
        <translation>Lire un média</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Run a program</source>
        <translation>Exécuter un programme</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Send an email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Rédiger</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>Post to a web page</source>
        <translation>Publier sur une page web</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Form data:</source>
        <translation>Formulaire&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>Dialog_CountDown</name>
    <message>
        <source>&amp;Remind me in:</source>
        <translation>&amp;Rappel dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Action:</source>
        <translation>&amp;Action&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Countdown</source>
        <translation>Nouveau compte à rebours</translation>
    </message>
</context>
<context>
    <name>Dialog_Email</name>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>CC:</source>
        <translation>Cc&#xa0;:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>Dialog_Find</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Include hidden items</source>
        <translation>&amp;Inclure les éléments masqués</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>Dialog_ModifyTimer</name>
    <message>
        <source>Start &amp;Date:</source>
        <translation>&amp;Date de début&#xa0;:</translation>
    </message>
    <message>
        <source>Start &amp;Time:</source>
        <translation>&amp;Heure de début&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;End Date:</source>
        <translation>Date de &amp;fin&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;nd Time:</source>
        <translation>He&amp;ure de fin&#xa0;:</translation>
    </message>
    <message>
        <source>Elapsed Time:</source>
        <translation>Temps écoulé&#xa0;:</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <translation>De&amp;scription&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Modify Timer</source>
        <translation>Modifier le chronomètre</translation>
    </message>
</context>
<context>
    <name>Dialog_NewAlarm</name>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Action:</source>
        <translation>&amp;Action&#xa0;:</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <translation>De&amp;scription&#xa0;:</translation>
    </message>
    <message>
        <source>Re&amp;curring Description:</source>
        <translation>Descr&amp;iption de la série&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Recurring &gt;&gt;</source>
        <translation>&amp;Répéter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fin&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Never</source>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>&amp;When</source>
        <translation>&amp;Quand</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Tous les&#xa0;:</translation>
    </message>
    <message>
        <source>week(s) on</source>
        <translation>semaine(s) le</translation>
    </message>
    <message>
        <source>on</source>
        <translation>le</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thurs.</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>the</source>
        <translation>le</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>First</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>heure(s)</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
</context>
<context>
    <name>Dialog_Note</name>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Note&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Complete</source>
        <translation>&amp;Terminée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>Dialog_Notice</name>
    <message>
        <source>&amp;Remind me again in:</source>
        <translation>&amp;Rappeler dans&#xa0;:</translation>
    </message>
    <message>
        <source>Replay actions</source>
        <translation>Rejouer les actions</translation>
    </message>
    <message>
        <source>D&amp;on&apos;t remind me again.</source>
        <translation>&amp;Ne plus me le rappeler.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>Dialog_OptionsCalendar</name>
    <message>
        <source>Calendar server (CalDAV)</source>
        <translation>Serveur de calendrier (CalDAV)</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>&amp;Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Mot de pass&amp;e&#xa0;:</translation>
    </message>
    <message>
        <source>Sync &amp;every</source>
        <translation>&amp;Toutes les</translation>
    </message>
    <message>
        <source>minutes (0: only Sync Calendar Now)</source>
        <translation>minutes (0&#xa0;: sur demande)</translation>
    </message>
    <message>
        <source>The list syncs with the calendar at the address, or the first one the server keeps for the user.</source>
        <translation>La liste se synchronise avec le calendrier à cette adresse, ou avec le premier que le serveur tient pour l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>Dialog_OptionsClock</name>
    <message>
        <source>&amp;Date format:</source>
        <translation>Format de &amp;date&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Time format:</source>
        <translation>Format de l&apos;&amp;heure&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Show Time First</source>
        <translation>L&apos;heure en &amp;premier</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>Poli&amp;ce</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>T&amp;ransparent Background</source>
        <translation>Arrière-plan &amp;transparent</translation>
    </message>
    <message>
        <source>Use &amp;System Font Instead</source>
        <translation>Police du &amp;système</translation>
    </message>
    <message>
        <source>Extra &amp;Width:</source>
        <translation>&amp;Largeur en plus&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Vertical Nudge:</source>
        <translation>Décalage &amp;vertical&#xa0;:</translation>
    </message>
    <message>
        <source>Extra &amp;Height:</source>
        <translation>Ha&amp;uteur en plus&#xa0;:</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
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
        <translation>Format long du système</translation>
    </message>
    <message>
        <source>System Short Format</source>
        <translation>Format court du système</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>Dialog_OptionsGeneral</name>
    <message>
        <source>&amp;Start minimized</source>
        <translation>&amp;Démarrer réduit</translation>
    </message>
    <message>
        <source>Auto mi&amp;nimize after alarm</source>
        <translation>Réduire après l&apos;&amp;alarme</translation>
    </message>
    <message>
        <source>Auto &amp;delete past alarms</source>
        <translation>&amp;Supprimer après l&apos;alarme</translation>
    </message>
    <message>
        <source>Cycle &amp;alarm sound</source>
        <translation>Répéter le son de l&apos;a&amp;larme</translation>
    </message>
    <message>
        <source>Alarms stay on top</source>
        <translation>Alarmes au premier plan</translation>
    </message>
    <message>
        <source>Default Open Calendar</source>
        <translation>Ouvrir sur le calendrier</translation>
    </message>
    <message>
        <source>Time Server:</source>
        <translation>Serveur de temps&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Serveur SMTP&#xa0;:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>&amp;Remind me again in:</source>
        <translation>Me le &amp;rappeler dans&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Countdown amount:</source>
        <translation>&amp;Compte à rebours&#xa0;:</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Show icon in the &amp;panel</source>
        <translation>Icône dans le &amp;panneau</translation>
    </message>
    <message>
        <source>Desktop no&amp;tifications</source>
        <translation>&amp;Notifications du bureau</translation>
    </message>
    <message>
        <source>Start Ringlox Pro when I log in</source>
        <translation>Démarrer Ringlox Pro à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Serveur de messagerie</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort&#xa0;:</translation>
    </message>
    <message>
        <source>Sec&amp;urity:</source>
        <translation>Séc&amp;urité&#xa0;:</translation>
    </message>
    <message>
        <source>My server requires a &amp;login</source>
        <translation>Mon serveur exige une &amp;identification</translation>
    </message>
    <message>
        <source>User na&amp;me:</source>
        <translation>U&amp;tilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Mot de pass&amp;e&#xa0;:</translation>
    </message>
    <message>
        <source>Allow login without &amp;encryption</source>
        <translation>Autoriser l&apos;identification non chi&amp;ffrée</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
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
        <translation>Format du système</translation>
    </message>
    <message>
        <source>5:00 PM (12 Hour)</source>
        <translation>5:00 PM (12 heures)</translation>
    </message>
    <message>
        <source>17:00 (24 Hour)</source>
        <translation>17:00 (24 heures)</translation>
    </message>
    <message>
        <source>1700 (24 Hour)</source>
        <translation>1700 (24 heures)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>Dialog_Timer</name>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Timer</source>
        <translation>Nouveau chronomètre</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Ringlox Pro Help</source>
        <translation>Aide de Ringlox Pro</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Unable to find the help page.</source>
        <translation>Page d&apos;aide introuvable.</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>monthly on day %1 every %2 months is written as BYMONTHDAY=%1: a month without day %1 is skipped here, while Ringlox moves on to the next month</source>
        <translation>mensuel le jour %1 tous les %2 mois est écrit BYMONTHDAY=%1&#xa0;: un mois sans jour %1 y est sauté, alors que Ringlox passe au mois suivant</translation>
    </message>
    <message>
        <source>written in UTC, the time zone %1 being unknown to the calendar library: its clock time moves at daylight-saving changes</source>
        <translation>écrit en UTC, le fuseau %1 étant inconnu de la bibliothèque de calendrier&#xa0;: l&apos;heure se décale aux changements d&apos;heure</translation>
    </message>
    <message>
        <source>its pending reminder is not written; the series starts at the occurrence it belongs to</source>
        <translation>son rappel en attente n&apos;est pas écrit&#xa0;; la série commence à l&apos;occurrence à laquelle il appartient</translation>
    </message>
    <message>
        <source>only the first day of the month kept</source>
        <translation>seul le premier jour du mois gardé</translation>
    </message>
    <message>
        <source>a day counted from the month&apos;s end taken as the start&apos;s day</source>
        <translation>un jour compté depuis la fin du mois pris comme jour du début</translation>
    </message>
    <message>
        <source>only the first weekday kept</source>
        <translation>seul le premier jour de la semaine gardé</translation>
    </message>
    <message>
        <source>weekday position %1 taken as %2</source>
        <translation>position de jour %1 prise comme %2</translation>
    </message>
    <message>
        <source>the last</source>
        <translation>le dernier</translation>
    </message>
    <message>
        <source>the first</source>
        <translation>le premier</translation>
    </message>
    <message>
        <source>BYHOUR/BYMINUTE/BYSECOND ignored</source>
        <translation>BYHOUR/BYMINUTE/BYSECOND ignorés</translation>
    </message>
    <message>
        <source>BYYEARDAY/BYWEEKNO ignored</source>
        <translation>BYYEARDAY/BYWEEKNO ignorés</translation>
    </message>
    <message>
        <source>every %1 seconds taken as every %2 minutes</source>
        <translation>toutes les %1 secondes pris comme toutes les %2 minutes</translation>
    </message>
    <message>
        <source>BYDAY/BYMONTHDAY/BYMONTH ignored</source>
        <translation>BYDAY/BYMONTHDAY/BYMONTH ignorés</translation>
    </message>
    <message>
        <source>weekday positions ignored</source>
        <translation>positions de jour ignorées</translation>
    </message>
    <message>
        <source>weeks counted from Sunday</source>
        <translation>semaines comptées depuis dimanche</translation>
    </message>
    <message>
        <source>BYMONTH/BYSETPOS ignored</source>
        <translation>BYMONTH/BYSETPOS ignorés</translation>
    </message>
    <message>
        <source>every %1 years taken as every year</source>
        <translation>tous les %1 ans pris comme chaque année</translation>
    </message>
    <message>
        <source>only the first month kept</source>
        <translation>seul le premier mois gardé</translation>
    </message>
    <message>
        <source>unknown rule: one time only</source>
        <translation>règle inconnue&#xa0;: une seule fois</translation>
    </message>
    <message>
        <source>COUNT=%1 taken as an end date</source>
        <translation>COUNT=%1 pris comme date de fin</translation>
    </message>
    <message>
        <source>(%1 without a summary)</source>
        <translation>(%1 sans titre)</translation>
    </message>
    <message>
        <source>unreadable part ignored: </source>
        <translation>partie illisible ignorée&#xa0;: </translation>
    </message>
    <message>
        <source>: a changed single occurrence of a series</source>
        <translation>&#xa0;: une occurrence modifiée d&apos;une série</translation>
    </message>
    <message>
        <source>: no start time</source>
        <translation>&#xa0;: pas d&apos;heure de début</translation>
    </message>
    <message>
        <source>unknown time zone, taken as local time</source>
        <translation>fuseau horaire inconnu, pris comme heure locale</translation>
    </message>
    <message>
        <source>%1 reminders, only the first kept</source>
        <translation>%1 rappels, seul le premier gardé</translation>
    </message>
    <message>
        <source>only the first RRULE kept</source>
        <translation>seule la première RRULE gardée</translation>
    </message>
    <message>
        <source>steps of exactly 24 hours: the clock time moves by an hour at daylight-saving changes</source>
        <translation>pas d&apos;exactement 24 heures&#xa0;: l&apos;heure se décale d&apos;une heure aux changements d&apos;heure</translation>
    </message>
    <message>
        <source>due date not kept, notes have none</source>
        <translation>échéance non gardée, les notes n&apos;en ont pas</translation>
    </message>
    <message>
        <source>repeating to-do kept once</source>
        <translation>tâche répétitive gardée une fois</translation>
    </message>
    <message>
        <source>reminder not kept, notes do not ring</source>
        <translation>rappel non gardé, les notes ne sonnent pas</translation>
    </message>
    <message>
        <source>: journal entries have no place in the list</source>
        <translation>&#xa0;: les entrées de journal n&apos;ont pas leur place dans la liste</translation>
    </message>
    <message>
        <source>: not an event or to-do</source>
        <translation>&#xa0;: ni événement ni tâche</translation>
    </message>
    <message>
        <source>The file holds no iCalendar data.</source>
        <translation>Le fichier ne contient aucune donnée iCalendar.</translation>
    </message>
    <message>
        <source>The file holds no iCalendar calendar (VCALENDAR).</source>
        <translation>Le fichier ne contient aucun calendrier iCalendar (VCALENDAR).</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>%1 imported</source>
        <translation>%1 importé(s)</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 mis à jour)</translation>
    </message>
    <message>
        <source>, %1 simplified: %2</source>
        <translation>, %1 simplifié(s)&#xa0;: %2</translation>
    </message>
    <message>
        <source>, %1 not imported: %2</source>
        <translation>, %1 non importé(s)&#xa0;: %2</translation>
    </message>
    <message>
        <source>BYSETPOS ignored</source>
        <translation>BYSETPOS ignoré</translation>
    </message>
    <message>
        <source>BYMONTH ignored</source>
        <translation>BYMONTH ignoré</translation>
    </message>
    <message>
        <source>RDATE ignored</source>
        <translation>RDATE ignoré</translation>
    </message>
    <message>
        <source>EXDATE ignored</source>
        <translation>EXDATE ignoré</translation>
    </message>
    <message>
        <source>EXRULE ignored</source>
        <translation>EXRULE ignoré</translation>
    </message>
</context>
<context>
    <name>Keyring</name>
    <message>
        <source>The keyring did not answer.</source>
        <translation>Le trousseau n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>No keyring is available.</source>
        <translation>Aucun trousseau disponible.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Alarm...	Ctrl+A</source>
        <translation>&amp;Alarme...	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Timer...	Ctrl+I</source>
        <translation>&amp;Chronomètre...	Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;Countdown...	Ctrl+D</source>
        <translation>Compte à &amp;rebours...	Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Note...	Ctrl+N</source>
        <translation>&amp;Note...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Import from iCalendar...</source>
        <translation>&amp;Importer depuis iCalendar...</translation>
    </message>
    <message>
        <source>&amp;Export to iCalendar...</source>
        <translation>&amp;Exporter vers iCalendar...</translation>
    </message>
    <message>
        <source>Sync Calen&amp;dar Now</source>
        <translation>&amp;Synchroniser le calendrier maintenant</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Co&amp;uper	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>Start &amp;Timer	Ctrl+E</source>
        <translation>&amp;Démarrer le chronomètre	Ctrl+E</translation>
    </message>
    <message>
        <source>Sto&amp;p Timer	Ctrl+R</source>
        <translation>&amp;Arrêter le chronomètre	Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Reset Timer</source>
        <translation>Ré&amp;initialiser le chronomètre</translation>
    </message>
    <message>
        <source>Sync Clock	Ctrl+Q</source>
        <translation>Synchroniser l&apos;horloge	Ctrl+Q</translation>
    </message>
    <message>
        <source>Mar&amp;k Complete</source>
        <translation>&amp;Marquer comme terminé</translation>
    </message>
    <message>
        <source>&amp;Not Complete</source>
        <translation>&amp;Non terminé</translation>
    </message>
    <message>
        <source>&amp;Find...	Ctrl+F</source>
        <translation>&amp;Rechercher...	Ctrl+F</translation>
    </message>
    <message>
        <source>Find &amp;Next	F3</source>
        <translation>Rechercher le &amp;suivant	F3</translation>
    </message>
    <message>
        <source>&amp;Modify	Enter</source>
        <translation>Modi&amp;fier	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <source>Te&amp;st	Ctrl+S</source>
        <translation>&amp;Tester	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>A&amp;lways on top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>&amp;Notes Only</source>
        <translation>&amp;Notes seulement</translation>
    </message>
    <message>
        <source>To&amp;day	Ctrl+T</source>
        <translation>Au&amp;jourd&apos;hui	Ctrl+T</translation>
    </message>
    <message>
        <source>This &amp;Week	Ctrl+W</source>
        <translation>Cette &amp;semaine	Ctrl+W</translation>
    </message>
    <message>
        <source>This &amp;Month	Ctrl+M</source>
        <translation>Ce &amp;mois-ci	Ctrl+M</translation>
    </message>
    <message>
        <source>This &amp;Year	Ctrl+Y</source>
        <translation>Cette &amp;année	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;All	Ctrl+J</source>
        <translation>To&amp;ut	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Calendrier</translation>
    </message>
    <message>
        <source>&amp;Options...	Ctrl+O</source>
        <translation>&amp;Options...	Ctrl+O</translation>
    </message>
    <message>
        <source>De&amp;fault Action</source>
        <translation>Action par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Ringlox...</source>
        <translation>À &amp;propos de Ringlox...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Start &amp;Timer</source>
        <translation>&amp;Démarrer le chronomètre</translation>
    </message>
    <message>
        <source>Sto&amp;p Timer</source>
        <translation>&amp;Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Modi&amp;fier</translation>
    </message>
    <message>
        <source>Te&amp;st</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Adjust Date/Time</source>
        <translation>Régler la &amp;date et l&apos;heure</translation>
    </message>
    <message>
        <source>Ca&amp;scade Windows</source>
        <translation>Fenêtres en ca&amp;scade</translation>
    </message>
    <message>
        <source>Tile Windows &amp;Horizontally</source>
        <translation>Mosaïque &amp;horizontale</translation>
    </message>
    <message>
        <source>Tile Windows V&amp;ertically</source>
        <translation>Mosaïque &amp;verticale</translation>
    </message>
    <message>
        <source>&amp;Minimize All Windows</source>
        <translation>Réduire &amp;toutes les fenêtres</translation>
    </message>
    <message>
        <source>Task&amp;bar Properties</source>
        <translation>&amp;Propriétés de la barre des tâches</translation>
    </message>
    <message>
        <source>Tas&amp;k Manager...</source>
        <translation>&amp;Gestionnaire des tâches...</translation>
    </message>
    <message>
        <source>Abou&amp;t...</source>
        <translation>À p&amp;ropos...</translation>
    </message>
</context>
<context>
    <name>NoticeNotification</name>
    <message>
        <source>Remind me again in </source>
        <translation>Me le rappeler dans </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>SmtpPasswordPrompt</name>
    <message>
        <source>Password for %1 on %2:</source>
        <translation>Mot de passe de %1 sur %2&#xa0;:</translation>
    </message>
    <message>
        <source>SMTP Password</source>
        <translation>Mot de passe SMTP</translation>
    </message>
</context>
<context>
    <name>SpanUnits</name>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>hour(s)</source>
        <translation>heure(s)</translation>
    </message>
    <message>
        <source>days(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>TaskbarCommands</name>
    <message>
        <source>Arranging the windows is left to the window manager on this desktop.</source>
        <translation>Sur ce bureau, la disposition des fenêtres revient au gestionnaire de fenêtres.</translation>
    </message>
    <message>
        <source>Needs one of these programs, none of which is installed: %1.</source>
        <translation>Nécessite l&apos;un de ces programmes, dont aucun n&apos;est installé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>Invalid Time Format.</source>
        <translation>Format d&apos;heure non valide.</translation>
    </message>
</context>
<context>
    <name>WebPost</name>
    <message>
        <source>Unable to post to the web: &quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>Impossible d&apos;envoyer sur le web&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une adresse http:// ou https://.</translation>
    </message>
    <message>
        <source>Unable to post to %1: no complete answer within %2 seconds.</source>
        <translation>Impossible d&apos;envoyer à %1&#xa0;: pas de réponse complète en %2 secondes.</translation>
    </message>
    <message>
        <source>Unable to post to %1: %2</source>
        <translation>Impossible d&apos;envoyer à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to post to %1: the server sent the form on to %2, another server; it was not sent there.</source>
        <translation>Impossible d&apos;envoyer à %1&#xa0;: le serveur a renvoyé le formulaire vers %2, un autre serveur&#xa0;; il n&apos;y a pas été envoyé.</translation>
    </message>
    <message>
        <source>Unable to post to %1: more than %2 redirections.</source>
        <translation>Impossible d&apos;envoyer à %1&#xa0;: plus de %2 redirections.</translation>
    </message>
    <message>
        <source>Unable to post to %1: the server answered %2 %3.</source>
        <translation>Impossible d&apos;envoyer à %1&#xa0;: le serveur a répondu %2 %3.</translation>
    </message>
</context>
<context>
    <name>platform::CUpDown</name>
    <message>
        <source>Up</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Diminuer</translation>
    </message>
</context>
</TS>
