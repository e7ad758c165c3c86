#!/usr/bin/env python3
"""Fills the unfinished entries of translations/ringlox_{de,fr}.ts from the
table below. Run lupdate first (it adds new source texts), then this script;
texts it does not know stay unfinished and are listed, so a new text is
noticed. Menu shortcut labels ("\tCtrl+A") are kept from the source.

  /usr/lib/qt6/bin/lupdate -locations none -no-obsolete res src \
      -ts translations/ringlox_de.ts translations/ringlox_fr.ts
  python3 tools/fill_translations.py
"""
import html
import os
import re
import sys

# English -> (German, French). French gets its non-breaking spaces before
# ':', '?', '!' and inside guillemets when written out.
COMMON = {
    # Names for screen readers
    "Preview": ("Vorschau", "Aperçu"),
    "Message": ("Nachricht", "Message"),
    "Menu bar": ("Menüleiste", "Barre de menus"),
    "Resize": ("Größe ändern", "Redimensionner"),
    "Units": ("Einheit", "Unité"),
    "Month": ("Monat", "Mois"),
    "Week of the month": ("Woche im Monat", "Semaine du mois"),
    "Day of the week": ("Wochentag", "Jour de la semaine"),
    "Day of the month": ("Tag im Monat", "Jour du mois"),
    "Alarms": ("Alarme", "Alarmes"),
    "Up": ("Erhöhen", "Augmenter"),
    "Down": ("Verringern", "Diminuer"),
    "Alarm": ("Alarm", "Alarme"),
    "Countdown": ("Countdown", "Compte à rebours"),
    "Timer": ("Timer", "Chronomètre"),
    "Recurring alarm": ("Wiederkehrender Alarm", "Alarme périodique"),
    "Reminder": ("Erinnerung", "Rappel"),
    "Note": ("Notiz", "Note"),
    "%1, complete": ("%1, erledigt", "%1, terminée"),
    "Calendar": ("Kalender", "Calendrier"),
    "Calendar for %1": ("Kalender für %1", "Calendrier pour %1"),
    "Previous year": ("Voriges Jahr", "Année précédente"),
    "Next year": ("Nächstes Jahr", "Année suivante"),
    "Previous month": ("Voriger Monat", "Mois précédent"),
    "Next month": ("Nächster Monat", "Mois suivant"),
    # Buttons and captions
    "OK": ("OK", "OK"),
    "Cancel": ("Abbrechen", "Annuler"),
    "Help": ("Hilfe", "Aide"),
    "&Apply": ("&Übernehmen", "Appli&quer"),
    "Start": ("Starten", "Démarrer"),
    "Error": ("Fehler", "Erreur"),
    "Error!": ("Fehler!", "Erreur !"),
    "Exit": ("Beenden", "Quitter"),
    "Options": ("Optionen", "Options"),
    "Modify": ("Ändern", "Modifier"),
    "Dismiss": ("Schließen", "Fermer"),
    "Font": ("Schrift", "Police"),
    "Color": ("Farbe", "Couleur"),
    "Custom": ("Benutzerdefiniert", "Personnalisée"),
    "&Color:": ("&Farbe:", "&Couleur :"),
    "Standard": ("Standard", "Standard"),
    "Ready": ("Bereit", "Prêt"),
    "None": ("Keine", "Aucune"),
    "Date": ("Datum", "Date"),
    "Time": ("Uhrzeit", "Heure"),
    "Description": ("Beschreibung", "Description"),
    "Action": ("Aktion", "Action"),
    "Popup": ("Hinweis", "Fenêtre"),
    "Media": ("Medien", "Média"),
    "Program": ("Programm", "Programme"),
    "Email": ("E-Mail", "E-mail"),
    "E-mail": ("E-Mail", "E-mail"),
    "Web": ("Web", "Web"),
    "Web post": ("Web-Übertragung", "Envoi web"),
    "- none -": ("- keine -", "- aucune -"),
    "SMTWTFS": ("SMDMDFS", "DLMMJVS"),
    "Ringlox Pro Clock": ("Ringlox-Pro-Uhr", "Horloge Ringlox Pro"),
    "In Sync": ("Synchron", "Synchronisé"),
    "Alarm Going OFF!": ("Alarm klingelt!", "L'alarme sonne !"),
    "Alarms Due": ("Fällige Alarme", "Alarmes échues"),
    "There are %1 alarms due. Display alarms?":
        ("%1 Alarme sind fällig. Alarme anzeigen?", "%1 alarmes sont échues. Les afficher ?"),
    "Fatal Error": ("Schwerer Fehler", "Erreur fatale"),
    "Unable to initialize timers - no alarms will sound!":
        ("Die Zeitgeber lassen sich nicht starten – es ertönen keine Alarme!",
         "Impossible de démarrer les minuteries : aucune alarme ne sonnera !"),
    "Unable to re-scheudle alarm!": ("Der Alarm lässt sich nicht neu planen!",
                                      "Impossible de reprogrammer l'alarme !"),
    "Unable to scheudle alarm!": ("Der Alarm lässt sich nicht planen!",
                                   "Impossible de programmer l'alarme !"),
    "Unable to save data!": ("Die Daten lassen sich nicht speichern!",
                             "Impossible d'enregistrer les données !"),
    "Unable to start %1": ("%1 lässt sich nicht starten", "Impossible de lancer %1"),
    "Unable to read the alarm file %1.": ("Die Alarmdatei %1 lässt sich nicht lesen.",
                                          "Impossible de lire le fichier d'alarmes %1."),
    "Unable to read the alarm file %1. It was kept as %2.":
        ("Die Alarmdatei %1 lässt sich nicht lesen. Sie wurde als %2 aufbewahrt.",
         "Impossible de lire le fichier d'alarmes %1. Il a été conservé sous %2."),
    "Unable to copy file, import failed.":
        ("Die Datei lässt sich nicht kopieren, der Import ist fehlgeschlagen.",
         "Impossible de copier le fichier, l'importation a échoué."),
    "Unable to play sound specified for Alarm. Check to insure the sound chosen for your alarms "
    "in Control Panel/Sounds is valid.":
        ("Der für Alarme festgelegte Klang lässt sich nicht abspielen. Prüfen Sie, ob der in den "
         "Klangeinstellungen gewählte Alarmklang gültig ist.",
         "Impossible de jouer le son choisi pour les alarmes. Vérifiez que le son choisi pour vos "
         "alarmes dans les réglages des sons est valide."),
    "Choose File": ("Datei wählen", "Choisir un fichier"),
    "About Ringlox Pro": ("Über Ringlox Pro", "À propos de Ringlox Pro"),
    "Unable to open the help page.": ("Die Hilfeseite lässt sich nicht öffnen.",
                                      "Impossible d'ouvrir la page d'aide."),
    "Unable to find the help page.": ("Die Hilfeseite wurde nicht gefunden.",
                                      "Page d'aide introuvable."),
    "Alarms will NOT be displayed if you exit. Are you sure you want to exit?":
        ("Nach dem Beenden werden KEINE Alarme mehr angezeigt. Wirklich beenden?",
         "Si vous quittez, les alarmes NE seront PLUS affichées. Voulez-vous vraiment quitter ?"),
    "The Date and Time you entered has already passed.":
        ("Das eingegebene Datum und die Uhrzeit liegen bereits in der Vergangenheit.",
         "La date et l'heure saisies sont déjà passées."),
    "Time Passed": ("Zeit verstrichen", "Heure passée"),
    "&Recurring >>": ("&Serie >>", "&Répéter >>"),
    "<< &Recurring": ("<< &Serie", "<< &Répéter"),
    "week(s) on": ("Woche(n) am", "semaine(s) le"),
    "month(s) on": ("Monat(e) am", "mois, le"),
    "minute(s)": ("Minute(n)", "minute(s)"),
    "hour(s)": ("Stunde(n)", "heure(s)"),
    "day(s)": ("Tag(e)", "jour(s)"),
    "days(s)": ("Tag(e)", "jour(s)"),
    "Invalid Time Format.": ("Ungültiges Zeitformat.", "Format d'heure non valide."),
    "Sorry, unable to copy the date to the Clipboard.":
        ("Das Datum lässt sich leider nicht in die Zwischenablage kopieren.",
         "Désolé, impossible de copier la date dans le presse-papiers."),
    "Sorry, unable to copy the date to the Clipboard. I can't get it open.":
        ("Das Datum lässt sich leider nicht in die Zwischenablage kopieren. Sie lässt sich nicht "
         "öffnen.",
         "Désolé, impossible de copier la date dans le presse-papiers : il ne s'ouvre pas."),
    "Sorry, unable to copy this alarm to the Clipboard.":
        ("Dieser Alarm lässt sich leider nicht in die Zwischenablage kopieren.",
         "Désolé, impossible de copier cette alarme dans le presse-papiers."),
    "Sorry, unable to copy this alarm to the Clipboard. I can't get it open.":
        ("Dieser Alarm lässt sich leider nicht in die Zwischenablage kopieren. Sie lässt sich "
         "nicht öffnen.",
         "Désolé, impossible de copier cette alarme dans le presse-papiers : il ne s'ouvre pas."),
    "You have not selected any action for this alarm.\r\nContinue with no action?":
        ("Sie haben für diesen Alarm keine Aktion gewählt.\r\nOhne Aktion fortfahren?",
         "Vous n'avez choisi aucune action pour cette alarme.\r\nContinuer sans action ?"),
    "Action Required": ("Aktion erforderlich", "Action requise"),
    "Password for %1 on %2:": ("Passwort für %1 auf %2:", "Mot de passe de %1 sur %2 :"),
    # Hyperlink errors
    "The operating system is out\nof memory or resources.":
        ("Dem Betriebssystem fehlen\nSpeicher oder Ressourcen.",
         "Le système d'exploitation manque\nde mémoire ou de ressources."),
    "The specified file was not found.": ("Die angegebene Datei wurde nicht gefunden.",
                                          "Le fichier indiqué est introuvable."),
    "The specified path was not found.": ("Der angegebene Pfad wurde nicht gefunden.",
                                          "Le chemin indiqué est introuvable."),
    "The operating system denied\naccess to the specified file.":
        ("Das Betriebssystem verweigert\nden Zugriff auf die angegebene Datei.",
         "Le système d'exploitation refuse\nl'accès au fichier indiqué."),
    "There was not enough memory to complete the operation.":
        ("Für den Vorgang war nicht genug Speicher vorhanden.",
         "La mémoire était insuffisante pour terminer l'opération."),
    "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).":
        ("Die .EXE-Datei ist ungültig\n(kein Win32-Programm oder fehlerhaftes Abbild).",
         "Le fichier .EXE n'est pas valide\n(pas un .EXE Win32 ou image .EXE erronée)."),
    "A sharing violation occurred. ": ("Eine Freigabeverletzung ist aufgetreten. ",
                                       "Une violation de partage s'est produite. "),
    "The filename association is\nincomplete or invalid.":
        ("Die Dateizuordnung ist\nunvollständig oder ungültig.",
         "L'association de fichier est\nincomplète ou non valide."),
    "The DDE transaction could not\nbe completed because the request timed out.":
        ("Die DDE-Transaktion konnte nicht\nabgeschlossen werden, die Anfrage lief ab.",
         "La transaction DDE n'a pas pu\nêtre terminée : la demande a expiré."),
    "The DDE transaction failed.": ("Die DDE-Transaktion ist fehlgeschlagen.",
                                    "La transaction DDE a échoué."),
    "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
    "processed.":
        ("Die DDE-Transaktion konnte nicht\nabgeschlossen werden, weil andere DDE-Transaktionen\n"
         "liefen.",
         "La transaction DDE n'a pas pu\nêtre terminée car d'autres transactions DDE\n"
         "étaient en cours."),
    "There is no application associated\nwith the given filename extension.":
        ("Der angegebenen Dateiendung ist\nkein Programm zugeordnet.",
         "Aucune application n'est associée\nà l'extension de fichier indiquée."),
    "The specified dynamic-link library was not found.":
        ("Die angegebene Programmbibliothek wurde nicht gefunden.",
         "La bibliothèque indiquée est introuvable."),
    "Unknown Error (%1) occurred.": ("Unbekannter Fehler (%1).", "Erreur inconnue (%1)."),
    "Unable to open hyperlink:\n\n": ("Der Link lässt sich nicht öffnen:\n\n",
                                      "Impossible d'ouvrir le lien :\n\n"),
    # Options sheet messages
    "Unable to write the autostart entry %1.": ("Der Autostart-Eintrag %1 lässt sich nicht "
                                                "schreiben.",
                                                "Impossible d'écrire l'entrée de démarrage "
                                                "automatique %1."),
    "Unable to remove the autostart entry %1.": ("Der Autostart-Eintrag %1 lässt sich nicht "
                                                 "entfernen.",
                                                 "Impossible de supprimer l'entrée de démarrage "
                                                 "automatique %1."),
    "The password could not be stored in the keyring (%1). It is kept until the program ends "
    "and must be typed again after that.":
        ("Das Passwort ließ sich nicht im Schlüsselbund speichern (%1). Es bleibt bis zum Ende "
         "des Programms erhalten und muss danach erneut eingegeben werden.",
         "Le mot de passe n'a pas pu être enregistré dans le trousseau (%1). Il est conservé "
         "jusqu'à la fin du programme et devra ensuite être saisi à nouveau."),
    "kept in the keyring; type to change": ("im Schlüsselbund; zum Ändern eintippen",
                                            "dans le trousseau ; tapez pour changer"),
    # List commands
    "Delete Alarm": ("Alarm löschen", "Supprimer l'alarme"),
    "TEST - Changes have no effect": ("TEST – Änderungen bleiben ohne Wirkung",
                                      "TEST – les modifications sont sans effet"),
    "Are you sure you want to delete this item?": ("Diesen Eintrag wirklich löschen?",
                                                   "Voulez-vous vraiment supprimer cet élément ?"),
    "Are you sure you want to delete these %1 items?":
        ("Diese %1 Einträge wirklich löschen?",
         "Voulez-vous vraiment supprimer ces %1 éléments ?"),
    'Alarm set for %1 is a "Remind me again" alarm for a recurring alarm. Deleting it removes '
    'ONLY this "Remind me again" alarm.  All recurring alarms will continue to be scheduled.':
        ("Der Alarm für %1 ist eine erneute Erinnerung an einen wiederkehrenden Alarm. Löschen "
         "entfernt NUR diese Erinnerung. Alle wiederkehrenden Alarme bleiben geplant.",
         "L'alarme de %1 est un nouveau rappel d'une alarme récurrente. La supprimer n'enlève "
         "QUE ce rappel. Toutes les alarmes récurrentes restent programmées."),
    "Alarm set for %1 is recurring.  Deleting it removes all of its subsequent alarms.\n\n"
    "Delete this alarm?":
        ("Der Alarm für %1 wiederholt sich. Löschen entfernt auch alle folgenden Alarme.\n\n"
         "Diesen Alarm löschen?",
         "L'alarme de %1 est récurrente. La supprimer enlève aussi toutes les suivantes.\n\n"
         "Supprimer cette alarme ?"),
    "'%1' not found.": ("„%1“ wurde nicht gefunden.", "« %1 » introuvable."),
    "Not Found": ("Nicht gefunden", "Introuvable"),
    "No Time Server selected. Would you like to do this now?":
        ("Es ist kein Zeitserver gewählt. Jetzt einen wählen?",
         "Aucun serveur de temps n'est choisi. Voulez-vous le faire maintenant ?"),
    "Invalid Time Server": ("Ungültiger Zeitserver", "Serveur de temps non valide"),
    "Unable to Sync Clock - not connected": ("Die Uhr lässt sich nicht abgleichen – keine "
                                             "Verbindung",
                                             "Impossible de synchroniser l'horloge : pas de "
                                             "connexion"),
    "*Occurred* ": ("*Eingetreten* ", "*Passé* "),
    # iCalendar
    "Import from iCalendar": ("Aus iCalendar importieren", "Importer depuis iCalendar"),
    "Export to iCalendar": ("Nach iCalendar exportieren", "Exporter vers iCalendar"),
    "Timers are not exported: iCalendar has no stopwatch. There is nothing else to export.":
        ("Timer werden nicht exportiert: iCalendar kennt keine Stoppuhr. Sonst gibt es nichts "
         "zu exportieren.",
         "Les chronomètres ne sont pas exportés : iCalendar n'en connaît pas. Il n'y a rien "
         "d'autre à exporter."),
    "There are no items to export.": ("Es gibt keine Einträge zum Exportieren.",
                                      "Il n'y a aucun élément à exporter."),
    " (timers are not exported)": (" (Timer werden nicht exportiert)",
                                   " (les chronomètres ne sont pas exportés)"),
    "Unable to write the iCalendar file %1.": ("Die iCalendar-Datei %1 lässt sich nicht "
                                               "schreiben.",
                                               "Impossible d'écrire le fichier iCalendar %1."),
    "%1 exported to %2.": ("%1 nach %2 exportiert.", "%1 exporté(s) vers %2."),
    " %1 not exported: timers have no form in iCalendar.":
        (" %1 nicht exportiert: Timer haben in iCalendar keine Form.",
         " %1 non exporté(s) : les chronomètres n'ont pas de forme dans iCalendar."),
    "\n\nWritten in the nearest form iCalendar has:\n":
        ("\n\nIn der nächstliegenden Form geschrieben, die iCalendar kennt:\n",
         "\n\nÉcrit sous la forme la plus proche qu'offre iCalendar :\n"),
    "The file is too large.": ("Die Datei ist zu groß.", "Le fichier est trop volumineux."),
    "Unable to read the iCalendar file %1.\n%2": ("Die iCalendar-Datei %1 lässt sich nicht "
                                                  "lesen.\n%2",
                                                  "Impossible de lire le fichier iCalendar "
                                                  "%1.\n%2"),
    # Calendar sync
    "Calendar Sync": ("Kalenderabgleich", "Synchronisation du calendrier"),
    "A calendar sync is running.": ("Ein Kalenderabgleich läuft.",
                                    "Une synchronisation du calendrier est en cours."),
    "No calendar server is set.": ("Es ist kein Kalenderserver eingestellt.",
                                   "Aucun serveur de calendrier n'est défini."),
    "No calendar server is set. Give its address on the Calendar page of the Options.":
        ("Es ist kein Kalenderserver eingestellt. Geben Sie seine Adresse auf der Seite "
         "„Kalender“ der Optionen an.",
         "Aucun serveur de calendrier n'est défini. Indiquez son adresse à la page « Calendrier » "
         "des options."),
    "Calendar: syncing...": ("Kalender: Abgleich läuft...", "Calendrier : synchronisation..."),
    "No password for %1 is stored; type it on the Calendar page of the Options.":
        ("Für %1 ist kein Passwort gespeichert; geben Sie es auf der Seite „Kalender“ der "
         "Optionen ein.",
         "Aucun mot de passe n'est enregistré pour %1 ; saisissez-le à la page « Calendrier » "
         "des options."),
    "The keyring gave no password (%1); type it on the Calendar page of the Options.":
        ("Der Schlüsselbund lieferte kein Passwort (%1); geben Sie es auf der Seite „Kalender“ "
         "der Optionen ein.",
         "Le trousseau n'a fourni aucun mot de passe (%1) ; saisissez-le à la page "
         "« Calendrier » des options."),
    "Calendar not synced: no password.": ("Kalender nicht abgeglichen: kein Passwort.",
                                          "Calendrier non synchronisé : pas de mot de passe."),
    "Calendar not synced: another list was opened.":
        ("Kalender nicht abgeglichen: eine andere Liste wurde geöffnet.",
         "Calendrier non synchronisé : une autre liste a été ouverte."),
    "Calendar not synced, the changes wait for the next sync: ":
        ("Kalender nicht abgeglichen, die Änderungen warten auf den nächsten Abgleich: ",
         "Calendrier non synchronisé, les modifications attendent la prochaine "
         "synchronisation : "),
    "The calendar sync did not complete. Nothing is lost: what was not sent goes out with the "
    "next sync.\n\n":
        ("Der Kalenderabgleich wurde nicht abgeschlossen. Nichts geht verloren: Was nicht "
         "gesendet wurde, geht beim nächsten Abgleich hinaus.\n\n",
         "La synchronisation du calendrier n'a pas abouti. Rien n'est perdu : ce qui n'a pas été "
         "envoyé partira à la prochaine synchronisation.\n\n"),
    'Changed both here and on the calendar server, so both versions are kept; the server\'s is '
    'named "(server copy)":\n':
        ("Hier und auf dem Kalenderserver geändert, daher bleiben beide Fassungen erhalten; die "
         "des Servers heißt \"(server copy)\":\n",
         "Modifié ici et sur le serveur de calendrier : les deux versions sont conservées ; "
         "celle du serveur s'appelle \"(server copy)\" :\n"),
    # Notice and notification
    "Remind me again in ": ("Erneut erinnern in ", "Me le rappeler dans "),
    # Taskbar commands
    "Arranging the windows is left to the window manager on this desktop.":
        ("Das Anordnen der Fenster übernimmt auf diesem Desktop die Fensterverwaltung.",
         "Sur ce bureau, la disposition des fenêtres revient au gestionnaire de fenêtres."),
    "Needs one of these programs, none of which is installed: %1.":
        ("Benötigt eines dieser Programme, von denen keines installiert ist: %1.",
         "Nécessite l'un de ces programmes, dont aucun n'est installé : %1."),
    # Data exchange
    "Please enter an integer.": ("Bitte geben Sie eine ganze Zahl ein.",
                                 "Veuillez saisir un nombre entier."),
    "Please enter a positive integer.": ("Bitte geben Sie eine positive ganze Zahl ein.",
                                         "Veuillez saisir un nombre entier positif."),
    "Please enter a number.": ("Bitte geben Sie eine Zahl ein.", "Veuillez saisir un nombre."),
    "Please enter an integer between %1 and %2.":
        ("Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.",
         "Veuillez saisir un nombre entier compris entre %1 et %2."),
    "Please enter a number between %1 and %2.":
        ("Bitte geben Sie eine Zahl zwischen %1 und %2 ein.",
         "Veuillez saisir un nombre compris entre %1 et %2."),
    "Please enter no more than %1 characters.":
        ("Bitte geben Sie höchstens %1 Zeichen ein.",
         "Veuillez ne pas saisir plus de %1 caractères."),
    "Unable to open\n\n%1\n\nNo program to open it was found. Install a web browser, or a "
    "program for this type of file.":
        ("%1\n\nlässt sich nicht öffnen. Es wurde kein Programm dafür gefunden. Installieren Sie "
         "einen Webbrowser oder ein Programm für diesen Dateityp.",
         "Impossible d'ouvrir\n\n%1\n\nAucun programme pour l'ouvrir n'a été trouvé. Installez "
         "un navigateur web ou un programme pour ce type de fichier."),
    "Ringlox Pro is already running, but it does not answer. End the running copy, then start "
    "Ringlox Pro again.":
        ("Ringlox Pro läuft bereits, antwortet aber nicht. Beenden Sie die laufende Kopie und "
         "starten Sie Ringlox Pro dann erneut.",
         "Ringlox Pro est déjà lancé mais ne répond pas. Arrêtez la copie en cours, puis "
         "relancez Ringlox Pro."),
    # Help page
    "Ringlox Pro Help": ("Ringlox-Pro-Hilfe", "Aide de Ringlox Pro"),
}

# Network, clock and calendar messages.
COMMON.update({
    "The connection is not open.": ("Die Verbindung ist nicht offen.",
                                    "La connexion n'est pas ouverte."),
    "The secure connection was not set up in time.":
        ("Die gesicherte Verbindung kam nicht rechtzeitig zustande.",
         "La connexion sécurisée n'a pas été établie à temps."),
    "No password is stored for the login %1 on the SMTP server %2. Enter it in the Options, on "
    "the page with the mail server.":
        ("Für die Anmeldung %1 am SMTP-Server %2 ist kein Passwort gespeichert. Geben Sie es in "
         "den Optionen auf der Seite mit dem Mailserver ein.",
         "Aucun mot de passe n'est enregistré pour l'identifiant %1 sur le serveur SMTP %2. "
         "Saisissez-le dans les options, à la page du serveur de messagerie."),
    "The password for the login %1 on the SMTP server %2 cannot be read: no keyring is available "
    "(%3). It must be typed when asked for.":
        ("Das Passwort für die Anmeldung %1 am SMTP-Server %2 lässt sich nicht lesen: kein "
         "Schlüsselbund verfügbar (%3). Es muss auf Nachfrage eingegeben werden.",
         "Le mot de passe de l'identifiant %1 sur le serveur SMTP %2 ne peut être lu : aucun "
         "trousseau disponible (%3). Il faudra le saisir à la demande."),
    "The SMTP port %1 is not a port number.": ("Der SMTP-Port %1 ist keine Portnummer.",
                                              "Le port SMTP %1 n'est pas un numéro de port."),
    "The message was not sent.": ("Die Nachricht wurde nicht gesendet.",
                                  "Le message n'a pas été envoyé."),
    "Unable to post to the web - not connected": ("Senden ans Web nicht möglich – keine "
                                                  "Verbindung",
                                                  "Impossible d'envoyer sur le web : pas de "
                                                  "connexion"),
    "Unable to post to the web.": ("Senden ans Web nicht möglich.",
                                   "Impossible d'envoyer sur le web."),
    "Invalid DateTime": ("Ungültige Zeitangabe", "Date et heure non valides"),
    "Unable to determine Time Zone": ("Die Zeitzone lässt sich nicht bestimmen",
                                      "Impossible de déterminer le fuseau horaire"),
    "Unable to Connect to %1": ("Keine Verbindung zu %1", "Impossible de se connecter à %1"),
    "No time received from %1": ("Keine Zeit von %1 erhalten", "Aucune heure reçue de %1"),
    "The time server %1 sent %2, which cannot be the time now. The clock was not changed.":
        ("Der Zeitserver %1 sandte %2, das kann nicht die jetzige Zeit sein. Die Uhr wurde nicht "
         "geändert.",
         "Le serveur de temps %1 a envoyé %2, ce qui ne peut pas être l'heure actuelle. "
         "L'horloge n'a pas été modifiée."),
    "The time server %1 says it is\n\t%2\nbut this computer's clock says\n\t%3\n\nSet the clock "
    "to the server's time?":
        ("Laut Zeitserver %1 ist es\n\t%2\naber die Uhr dieses Rechners zeigt\n\t%3\n\nDie Uhr "
         "auf die Zeit des Servers stellen?",
         "Selon le serveur de temps %1, il est\n\t%2\nmais l'horloge de cet ordinateur "
         "indique\n\t%3\n\nRégler l'horloge sur l'heure du serveur ?"),
    "Unable to set system time!\nThe time to set was %1.":
        ("Die Systemzeit lässt sich nicht stellen!\nGestellt werden sollte %1.",
         "Impossible de régler l'heure du système !\nL'heure à régler était %1."),
    "Your clock was set from:\n\t%1\n\tTO\n\t%2": ("Ihre Uhr wurde umgestellt von:\n\t%1\n\tAUF"
                                                   "\n\t%2",
                                                   "Votre horloge a été réglée de :\n\t%1\n\tÀ"
                                                   "\n\t%2"),
    "Unable to create socket connection.": ("Die Verbindung lässt sich nicht aufbauen.",
                                            "Impossible de créer la connexion."),
    "Unable to connect to the SMTP server %1 on port %2: %3.":
        ("Keine Verbindung zum SMTP-Server %1 an Port %2: %3.",
         "Impossible de se connecter au serveur SMTP %1 sur le port %2 : %3."),
    "no answer in time": ("keine Antwort in der Zeit", "pas de réponse à temps"),
    "The SMTP server %1 refused the connection: %2":
        ("Der SMTP-Server %1 hat die Verbindung abgelehnt: %2",
         "Le serveur SMTP %1 a refusé la connexion : %2"),
    "the greeting": ("die Begrüßung", "l'accueil"),
    "The SMTP server %1 did not answer %2 in time.":
        ("Der SMTP-Server %1 hat auf %2 nicht rechtzeitig geantwortet.",
         "Le serveur SMTP %1 n'a pas répondu à temps à %2."),
    "The SMTP server %1 closed the connection at %2.":
        ("Der SMTP-Server %1 hat die Verbindung bei %2 geschlossen.",
         "Le serveur SMTP %1 a fermé la connexion pendant %2."),
    "The connection to the SMTP server %1 failed at %2: %3.":
        ("Die Verbindung zum SMTP-Server %1 ist bei %2 gescheitert: %3.",
         "La connexion au serveur SMTP %1 a échoué pendant %2 : %3."),
    "The SMTP server %1 gave an unexpected reply to %2: %3":
        ("Der SMTP-Server %1 hat auf %2 unerwartet geantwortet: %3",
         "Le serveur SMTP %1 a répondu de façon inattendue à %2 : %3"),
    "The connection to the SMTP server %1 was lost at %2.":
        ("Die Verbindung zum SMTP-Server %1 ist bei %2 abgerissen.",
         "La connexion au serveur SMTP %1 a été perdue pendant %2."),
    "The SMTP server %1 did not accept EHLO: %2": ("Der SMTP-Server %1 hat EHLO nicht "
                                                   "angenommen: %2",
                                                   "Le serveur SMTP %1 n'a pas accepté EHLO : "
                                                   "%2"),
    "The secure connection to the SMTP server %1 failed: %2 Nothing was sent.":
        ("Die gesicherte Verbindung zum SMTP-Server %1 ist gescheitert: %2 Es wurde nichts "
         "gesendet.",
         "La connexion sécurisée au serveur SMTP %1 a échoué : %2 Rien n'a été envoyé."),
    "The SMTP server %1 does not offer STARTTLS, which the settings ask for. Nothing was sent.":
        ("Der SMTP-Server %1 bietet kein STARTTLS an, das die Einstellungen verlangen. Es wurde "
         "nichts gesendet.",
         "Le serveur SMTP %1 ne propose pas STARTTLS, que demandent les réglages. Rien n'a été "
         "envoyé."),
    "The SMTP server %1 sent data before the secure connection began. Nothing was sent.":
        ("Der SMTP-Server %1 hat vor Beginn der gesicherten Verbindung Daten gesendet. Es wurde "
         "nichts gesendet.",
         "Le serveur SMTP %1 a envoyé des données avant le début de la connexion sécurisée. "
         "Rien n'a été envoyé."),
    "The SMTP server %1 did not accept EHLO after STARTTLS.":
        ("Der SMTP-Server %1 hat EHLO nach STARTTLS nicht angenommen.",
         "Le serveur SMTP %1 n'a pas accepté EHLO après STARTTLS."),
    "The password for the SMTP server %1 was not sent: the connection is not encrypted. Choose "
    "STARTTLS or TLS, or allow login without encryption.":
        ("Das Passwort für den SMTP-Server %1 wurde nicht gesendet: die Verbindung ist nicht "
         "verschlüsselt. Wählen Sie STARTTLS oder TLS, oder erlauben Sie die Anmeldung ohne "
         "Verschlüsselung.",
         "Le mot de passe du serveur SMTP %1 n'a pas été envoyé : la connexion n'est pas "
         "chiffrée. Choisissez STARTTLS ou TLS, ou autorisez l'identification non chiffrée."),
    "the login": ("die Anmeldung", "l'identification"),
    "The SMTP server %1 offers no login that this program knows (PLAIN or LOGIN). Nothing was "
    "sent.":
        ("Der SMTP-Server %1 bietet keine diesem Programm bekannte Anmeldung an (PLAIN oder "
         "LOGIN). Es wurde nichts gesendet.",
         "Le serveur SMTP %1 ne propose aucune identification connue de ce programme (PLAIN ou "
         "LOGIN). Rien n'a été envoyé."),
    "The SMTP server %1 refused the login: %2": ("Der SMTP-Server %1 hat die Anmeldung "
                                                 "abgelehnt: %2",
                                                 "Le serveur SMTP %1 a refusé l'identification : "
                                                 "%2"),
    "The message was not sent: an address, the subject or a header contains a line break.":
        ("Die Nachricht wurde nicht gesendet: eine Adresse, der Betreff oder eine Kopfzeile "
         "enthält einen Zeilenumbruch.",
         "Le message n'a pas été envoyé : une adresse, l'objet ou un en-tête contient un saut "
         "de ligne."),
    "The message was not sent: its extra header lines are malformed.":
        ("Die Nachricht wurde nicht gesendet: ihre zusätzlichen Kopfzeilen sind fehlerhaft.",
         "Le message n'a pas été envoyé : ses en-têtes supplémentaires sont mal formés."),
    "The message was not sent: it has no recipient.":
        ("Die Nachricht wurde nicht gesendet: sie hat keinen Empfänger.",
         "Le message n'a pas été envoyé : il n'a pas de destinataire."),
    'The message was not sent: the address "%1" holds a character that an address may not hold '
    '(<, >, a blank or a control character).':
        ("Die Nachricht wurde nicht gesendet: die Adresse „%1“ enthält ein Zeichen, das in "
         "Adressen nicht stehen darf (<, >, ein Leerzeichen oder ein Steuerzeichen).",
         "Le message n'a pas été envoyé : l'adresse « %1 » contient un caractère interdit dans "
         "une adresse (<, >, une espace ou un caractère de contrôle)."),
    "The connection to the SMTP server %1 was lost while the message was sent.":
        ("Die Verbindung zum SMTP-Server %1 ist beim Senden der Nachricht abgerissen.",
         "La connexion au serveur SMTP %1 a été perdue pendant l'envoi du message."),
    "the end of the message": ("dem Ende der Nachricht", "la fin du message"),
    'The calendar server\'s address "%1" is not an http:// or https:// address.':
        ("Die Adresse des Kalenderservers „%1“ ist keine http://- oder https://-Adresse.",
         "L'adresse du serveur de calendrier « %1 » n'est pas une adresse http:// ou "
         "https://."),
    "The calendar server's address must start with https:// so that the password does not "
    "travel in the clear (http:// is taken only for this computer).":
        ("Die Adresse des Kalenderservers muss mit https:// beginnen, damit das Passwort nicht "
         "im Klartext übertragen wird (http:// gilt nur für diesen Rechner).",
         "L'adresse du serveur de calendrier doit commencer par https:// pour que le mot de "
         "passe ne circule pas en clair (http:// n'est accepté que pour cet ordinateur)."),
    "The sync was stopped.": ("Der Abgleich wurde abgebrochen.",
                              "La synchronisation a été arrêtée."),
    "The calendar server refused the user name or password (%1).":
        ("Der Kalenderserver hat Benutzername oder Passwort abgelehnt (%1).",
         "Le serveur de calendrier a refusé le nom d'utilisateur ou le mot de passe (%1)."),
    "Unable to reach the calendar server at %1: %2": ("Der Kalenderserver unter %1 ist nicht "
                                                      "erreichbar: %2",
                                                      "Impossible de joindre le serveur de "
                                                      "calendrier à %1 : %2"),
    "The calendar server answered %1 %2 for %3.": ("Der Kalenderserver antwortete %1 %2 auf %3.",
                                                   "Le serveur de calendrier a répondu %1 %2 "
                                                   "pour %3."),
    "The calendar server has no calendar at %1. Create one with the server's own tools, or give "
    "its address.":
        ("Der Kalenderserver hat unter %1 keinen Kalender. Legen Sie einen mit den Mitteln des "
         "Servers an, oder geben Sie seine Adresse an.",
         "Le serveur de calendrier n'a pas de calendrier à %1. Créez-en un avec les outils du "
         "serveur, ou indiquez son adresse."),
    "%1 sent": ("%1 gesendet", "%1 envoyé(s)"),
    "%1 received": ("%1 empfangen", "%1 reçu(s)"),
    "%1 deleted": ("%1 gelöscht", "%1 supprimé(s)"),
    "Calendar synced: ": ("Kalender abgeglichen: ", "Calendrier synchronisé : "),
    "; changed on both sides, the server's version kept as a copy: ":
        ("; auf beiden Seiten geändert, die Fassung des Servers als Kopie behalten: ",
         " ; modifié des deux côtés, la version du serveur gardée en copie : "),
    "; %1 server item(s) could not be read": ("; %1 Einträge des Servers ließen sich nicht lesen",
                                              " ; %1 élément(s) du serveur illisible(s)"),
    "monthly on day %1 every %2 months is written as BYMONTHDAY=%1: a month without day %1 is "
    "skipped here, while Ringlox moves on to the next month":
        ("monatlich am Tag %1 alle %2 Monate wird als BYMONTHDAY=%1 geschrieben: ein Monat ohne "
         "Tag %1 wird dort übersprungen, während Ringlox zum nächsten Monat weitergeht",
         "mensuel le jour %1 tous les %2 mois est écrit BYMONTHDAY=%1 : un mois sans jour %1 y "
         "est sauté, alors que Ringlox passe au mois suivant"),
    "written in UTC, the time zone %1 being unknown to the calendar library: its clock time "
    "moves at daylight-saving changes":
        ("in UTC geschrieben, da die Kalenderbibliothek die Zeitzone %1 nicht kennt: die Uhrzeit "
         "verschiebt sich bei der Sommerzeitumstellung",
         "écrit en UTC, le fuseau %1 étant inconnu de la bibliothèque de calendrier : l'heure se "
         "décale aux changements d'heure"),
    "its pending reminder is not written; the series starts at the occurrence it belongs to":
        ("seine anstehende Erinnerung wird nicht geschrieben; die Serie beginnt mit dem Termin, "
         "zu dem sie gehört",
         "son rappel en attente n'est pas écrit ; la série commence à l'occurrence à laquelle "
         "il appartient"),
    "only the first day of the month kept": ("nur der erste Monatstag behalten",
                                             "seul le premier jour du mois gardé"),
    "a day counted from the month's end taken as the start's day":
        ("ein vom Monatsende gezählter Tag als Tag des Beginns genommen",
         "un jour compté depuis la fin du mois pris comme jour du début"),
    "only the first weekday kept": ("nur der erste Wochentag behalten",
                                    "seul le premier jour de la semaine gardé"),
    "weekday position %1 taken as %2": ("Wochentagsposition %1 als %2 genommen",
                                        "position de jour %1 prise comme %2"),
    "the last": ("der letzte", "le dernier"),
    "the first": ("der erste", "le premier"),
    "BYHOUR/BYMINUTE/BYSECOND ignored": ("BYHOUR/BYMINUTE/BYSECOND übergangen",
                                         "BYHOUR/BYMINUTE/BYSECOND ignorés"),
    "BYYEARDAY/BYWEEKNO ignored": ("BYYEARDAY/BYWEEKNO übergangen", "BYYEARDAY/BYWEEKNO ignorés"),
    "every %1 seconds taken as every %2 minutes": ("alle %1 Sekunden als alle %2 Minuten "
                                                   "genommen",
                                                   "toutes les %1 secondes pris comme toutes "
                                                   "les %2 minutes"),
    "BYDAY/BYMONTHDAY/BYMONTH ignored": ("BYDAY/BYMONTHDAY/BYMONTH übergangen",
                                         "BYDAY/BYMONTHDAY/BYMONTH ignorés"),
    "weekday positions ignored": ("Wochentagspositionen übergangen",
                                  "positions de jour ignorées"),
    "weeks counted from Sunday": ("Wochen ab Sonntag gezählt", "semaines comptées depuis "
                                                               "dimanche"),
    "BYMONTH/BYSETPOS ignored": ("BYMONTH/BYSETPOS übergangen", "BYMONTH/BYSETPOS ignorés"),
    "BYSETPOS ignored": ("BYSETPOS übergangen", "BYSETPOS ignoré"),
    "BYMONTH ignored": ("BYMONTH übergangen", "BYMONTH ignoré"),
    "RDATE ignored": ("RDATE übergangen", "RDATE ignoré"),
    "EXDATE ignored": ("EXDATE übergangen", "EXDATE ignoré"),
    "EXRULE ignored": ("EXRULE übergangen", "EXRULE ignoré"),
    "TLS is not available on this system.": ("TLS ist auf diesem System nicht verfügbar.",
                                             "TLS n'est pas disponible sur ce système."),
    "SMTP Password": ("SMTP-Kennwort", "Mot de passe SMTP"),
    "A previous version has been found, import?": (
        "Eine frühere Version wurde gefunden. Importieren?",
        "Une version précédente a été trouvée. L'importer ?"),
    "A calendar sync is running.": ("Ein Kalenderabgleich läuft bereits.",
                                    "Une synchronisation du calendrier est en cours."),
    "A sharing violation occurred. ": ("Eine Freigabeverletzung ist aufgetreten. ",
                                       "Une violation de partage s'est produite. "),
    "every %1 years taken as every year": ("alle %1 Jahre als jährlich genommen",
                                           "tous les %1 ans pris comme chaque année"),
    "only the first month kept": ("nur der erste Monat behalten", "seul le premier mois gardé"),
    "unknown rule: one time only": ("unbekannte Regel: nur einmal", "règle inconnue : une seule "
                                                                    "fois"),
    "COUNT=%1 taken as an end date": ("COUNT=%1 als Enddatum genommen",
                                      "COUNT=%1 pris comme date de fin"),
    "(%1 without a summary)": ("(%1 ohne Titel)", "(%1 sans titre)"),
    "unreadable part ignored: ": ("unlesbarer Teil übergangen: ", "partie illisible ignorée : "),
    ": a changed single occurrence of a series": (": ein einzeln geänderter Termin einer Serie",
                                                  " : une occurrence modifiée d'une série"),
    ": no start time": (": keine Anfangszeit", " : pas d'heure de début"),
    "unknown time zone, taken as local time": ("unbekannte Zeitzone, als Ortszeit genommen",
                                               "fuseau horaire inconnu, pris comme heure locale"),
    "%1 reminders, only the first kept": ("%1 Erinnerungen, nur die erste behalten",
                                          "%1 rappels, seul le premier gardé"),
    "only the first RRULE kept": ("nur die erste RRULE behalten", "seule la première RRULE "
                                                                  "gardée"),
    "steps of exactly 24 hours: the clock time moves by an hour at daylight-saving changes":
        ("Schritte von genau 24 Stunden: die Uhrzeit verschiebt sich bei der "
         "Sommerzeitumstellung um eine Stunde",
         "pas d'exactement 24 heures : l'heure se décale d'une heure aux changements d'heure"),
    "due date not kept, notes have none": ("Fälligkeitsdatum nicht behalten, Notizen haben keins",
                                           "échéance non gardée, les notes n'en ont pas"),
    "repeating to-do kept once": ("wiederkehrende Aufgabe einmal behalten",
                                  "tâche répétitive gardée une fois"),
    "reminder not kept, notes do not ring": ("Erinnerung nicht behalten, Notizen klingeln nicht",
                                             "rappel non gardé, les notes ne sonnent pas"),
    ": journal entries have no place in the list": (": Journaleinträge haben in der Liste keinen "
                                                    "Platz",
                                                    " : les entrées de journal n'ont pas leur "
                                                    "place dans la liste"),
    ": not an event or to-do": (": weder Termin noch Aufgabe", " : ni événement ni tâche"),
    "The file holds no iCalendar data.": ("Die Datei enthält keine iCalendar-Daten.",
                                          "Le fichier ne contient aucune donnée iCalendar."),
    "The file holds no iCalendar calendar (VCALENDAR).":
        ("Die Datei enthält keinen iCalendar-Kalender (VCALENDAR).",
         "Le fichier ne contient aucun calendrier iCalendar (VCALENDAR)."),
    "and %1 more": ("und %1 weitere", "et %1 de plus"),
    "%1 imported": ("%1 importiert", "%1 importé(s)"),
    " (%1 updated)": (" (%1 aktualisiert)", " (%1 mis à jour)"),
    ", %1 simplified: %2": (", %1 vereinfacht: %2", ", %1 simplifié(s) : %2"),
    ", %1 not imported: %2": (", %1 nicht importiert: %2", ", %1 non importé(s) : %2"),
    "The keyring did not answer.": ("Der Schlüsselbund hat nicht geantwortet.",
                                    "Le trousseau n'a pas répondu."),
    "No keyring is available.": ("Kein Schlüsselbund verfügbar.", "Aucun trousseau disponible."),
    'Unable to post to the web: "%1" is not an http:// or https:// address.':
        ("Senden ans Web nicht möglich: „%1“ ist keine http://- oder https://-Adresse.",
         "Impossible d'envoyer sur le web : « %1 » n'est pas une adresse http:// ou https://."),
    "Unable to post to %1: no complete answer within %2 seconds.":
        ("Senden an %1 nicht möglich: keine vollständige Antwort binnen %2 Sekunden.",
         "Impossible d'envoyer à %1 : pas de réponse complète en %2 secondes."),
    "Unable to post to %1: %2": ("Senden an %1 nicht möglich: %2",
                                 "Impossible d'envoyer à %1 : %2"),
    "Unable to post to %1: the server sent the form on to %2, another server; it was not sent "
    "there.":
        ("Senden an %1 nicht möglich: der Server leitete das Formular an %2 weiter, einen "
         "anderen Server; dorthin wurde es nicht gesendet.",
         "Impossible d'envoyer à %1 : le serveur a renvoyé le formulaire vers %2, un autre "
         "serveur ; il n'y a pas été envoyé."),
    "Unable to post to %1: more than %2 redirections.":
        ("Senden an %1 nicht möglich: mehr als %2 Weiterleitungen.",
         "Impossible d'envoyer à %1 : plus de %2 redirections."),
    "Unable to post to %1: the server answered %2 %3.":
        ("Senden an %1 nicht möglich: der Server antwortete %2 %3.",
         "Impossible d'envoyer à %1 : le serveur a répondu %2 %3."),
})

# Menus: accelerator letters unique in each menu of each language.
MENUS = {
    "&File": ("&Datei", "&Fichier"),
    "&Edit": ("&Bearbeiten", "É&dition"),
    "&View": ("&Ansicht", "&Affichage"),
    "&Help": ("&Hilfe", "A&ide"),
    "Item": ("Eintrag", "Élément"),
    "Tray": ("Infobereich", "Zone de notification"),
    "&New...": ("&Neu...", "&Nouveau..."),
    "&Alarm...": ("&Alarm...", "&Alarme..."),
    "&Timer...": ("&Timer...", "&Chronomètre..."),
    "&Countdown...": ("&Countdown...", "Compte à &rebours..."),
    "&Note...": ("&Notiz...", "&Note..."),
    "&Import from iCalendar...": ("&Importieren aus iCalendar...", "&Importer depuis iCalendar..."),
    "&Export to iCalendar...": ("&Exportieren nach iCalendar...", "&Exporter vers iCalendar..."),
    "Sync Calen&dar Now": ("&Kalender jetzt abgleichen", "&Synchroniser le calendrier maintenant"),
    "&Print...": ("&Drucken...", "Im&primer..."),
    "Print Pre&view": ("Seiten&ansicht", "&Aperçu avant impression"),
    "P&rint Setup...": ("Drucker ein&richten...", "&Configuration de l'impression..."),
    "E&xit": ("&Beenden", "&Quitter"),
    "Cu&t": ("&Ausschneiden", "Co&uper"),
    "&Copy": ("&Kopieren", "&Copier"),
    "Start &Timer": ("Timer &starten", "&Démarrer le chronomètre"),
    "Sto&p Timer": ("Timer an&halten", "&Arrêter le chronomètre"),
    "&Reset Timer": ("Timer &zurücksetzen", "Ré&initialiser le chronomètre"),
    "Sync Clock": ("Uhr abgleichen", "Synchroniser l'horloge"),
    "Mar&k Complete": ("Als erledigt &markieren", "&Marquer comme terminé"),
    "&Not Complete": ("&Nicht erledigt", "&Non terminé"),
    "&Find...": ("Su&chen...", "&Rechercher..."),
    "Find &Next": ("&Weitersuchen", "Rechercher le &suivant"),
    "&Modify": ("Än&dern", "Modi&fier"),
    "&Delete": ("&Löschen", "Su&pprimer"),
    "Te&st": ("&Testen", "&Tester"),
    "&Toolbar": ("&Symbolleiste", "&Barre d'outils"),
    "&Status Bar": ("S&tatusleiste", "Barre d'é&tat"),
    "A&lways on top": ("Immer im &Vordergrund", "Toujours au &premier plan"),
    "&Notes Only": ("&Nur Notizen", "&Notes seulement"),
    "To&day": ("&Heute", "Au&jourd'hui"),
    "This &Week": ("Diese &Woche", "Cette &semaine"),
    "This &Month": ("Dieser &Monat", "Ce &mois-ci"),
    "This &Year": ("Dieses &Jahr", "Cette &année"),
    "&All": ("&Alle", "To&ut"),
    "&Calendar": ("&Kalender", "&Calendrier"),
    "&Options...": ("&Optionen...", "&Options..."),
    "De&fault Action": ("Stan&dardaktion", "Action par &défaut"),
    "&Contents": ("&Inhalt", "&Sommaire"),
    "&About Ringlox...": ("Ü&ber Ringlox...", "À &propos de Ringlox..."),
    "&Open": ("Ö&ffnen", "&Ouvrir"),
    "&Adjust Date/Time": ("&Datum/Uhrzeit einstellen", "Régler la &date et l'heure"),
    "Ca&scade Windows": ("Fenster über&lappend", "Fenêtres en ca&scade"),
    "Tile Windows &Horizontally": ("Fenster &untereinander", "Mosaïque &horizontale"),
    "Tile Windows V&ertically": ("Fenster n&ebeneinander", "Mosaïque &verticale"),
    "&Minimize All Windows": ("&Alle Fenster minimieren", "Réduire &toutes les fenêtres"),
    "Task&bar Properties": ("&Taskleisten-Eigenschaften", "&Propriétés de la barre des tâches"),
    "Tas&k Manager...": ("Task-&Manager...", "&Gestionnaire des tâches..."),
    "Abou&t...": ("&Über...", "À p&ropos..."),
}

# Status-bar prompt and tool tip of each command.
COMMANDS = {
    "Create a new alarm\nNew Alarm": ("Einen neuen Alarm anlegen\nNeuer Alarm",
                                      "Créer une nouvelle alarme\nNouvelle alarme"),
    "Create a new countdown\nNew Countdown": ("Einen neuen Countdown anlegen\nNeuer Countdown",
                                              "Créer un nouveau compte à rebours\nNouveau compte "
                                              "à rebours"),
    "Create and start a new timer\nNew Timer": ("Einen neuen Timer anlegen und starten\nNeuer "
                                                "Timer",
                                                "Créer et démarrer un nouveau chronomètre\n"
                                                "Nouveau chronomètre"),
    "Create a new note\nNew Note": ("Eine neue Notiz anlegen\nNeue Notiz",
                                    "Créer une nouvelle note\nNouvelle note"),
    "Change the selected item\nModify": ("Den gewählten Eintrag ändern\nÄndern",
                                         "Modifier l'élément sélectionné\nModifier"),
    "Delete the selected items\nDelete": ("Die gewählten Einträge löschen\nLöschen",
                                          "Supprimer les éléments sélectionnés\nSupprimer"),
    "Test the selected item's actions\nTest": ("Die Aktionen des gewählten Eintrags testen\n"
                                               "Testen",
                                               "Tester les actions de l'élément sélectionné\n"
                                               "Tester"),
    "Start the selected timer\nStart Timer": ("Den gewählten Timer starten\nTimer starten",
                                              "Démarrer le chronomètre sélectionné\nDémarrer le "
                                              "chronomètre"),
    "Stop the selected timer\nStop Timer": ("Den gewählten Timer anhalten\nTimer anhalten",
                                            "Arrêter le chronomètre sélectionné\nArrêter le "
                                            "chronomètre"),
    "Reset the selected timer to zero\nReset Timer": ("Den gewählten Timer auf null setzen\n"
                                                      "Timer zurücksetzen",
                                                      "Remettre à zéro le chronomètre "
                                                      "sélectionné\nRéinitialiser le "
                                                      "chronomètre"),
    "Mark the selected notes complete\nMark Complete": ("Die gewählten Notizen als erledigt "
                                                        "markieren\nAls erledigt markieren",
                                                        "Marquer les notes sélectionnées comme "
                                                        "terminées\nMarquer comme terminé"),
    "Mark the selected notes not complete\nNot Complete": ("Die gewählten Notizen als nicht "
                                                           "erledigt markieren\nNicht erledigt",
                                                           "Marquer les notes sélectionnées "
                                                           "comme non terminées\nNon terminé"),
    "Find the next item with the same text\nFind Next": ("Den nächsten Eintrag mit demselben "
                                                         "Text suchen\nWeitersuchen",
                                                         "Rechercher l'élément suivant ayant le "
                                                         "même texte\nRechercher le suivant"),
    "Show today's items\nToday": ("Die Einträge von heute zeigen\nHeute",
                                  "Afficher les éléments d'aujourd'hui\nAujourd'hui"),
    "Show this week's items\nThis Week": ("Die Einträge dieser Woche zeigen\nDiese Woche",
                                          "Afficher les éléments de cette semaine\nCette "
                                          "semaine"),
    "Show this month's items\nThis Month": ("Die Einträge dieses Monats zeigen\nDieser Monat",
                                            "Afficher les éléments de ce mois-ci\nCe mois-ci"),
    "Show this year's items\nThis Year": ("Die Einträge dieses Jahres zeigen\nDieses Jahr",
                                          "Afficher les éléments de cette année\nCette année"),
    "Show all items\nAll": ("Alle Einträge zeigen\nAlle", "Afficher tous les éléments\nTout"),
    "Show only notes\nNotes Only": ("Nur Notizen zeigen\nNur Notizen",
                                    "Afficher seulement les notes\nNotes seulement"),
    "Keep this window above all others\nAlways on top": ("Dieses Fenster über allen anderen "
                                                         "halten\nImmer im Vordergrund",
                                                         "Garder cette fenêtre au-dessus des "
                                                         "autres\nToujours au premier plan"),
    "Choose the actions new alarms and countdowns start with\nDefault Action":
        ("Die Aktionen wählen, mit denen neue Alarme und Countdowns beginnen\nStandardaktion",
         "Choisir les actions des nouvelles alarmes et des nouveaux comptes à rebours\nAction "
         "par défaut"),
    "Specify general, date, and time options\nSpecify Options (Ctrl+O)":
        ("Allgemeine, Datums- und Zeitoptionen festlegen\nOptionen festlegen (Strg+O)",
         "Définir les options générales, de date et d'heure\nDéfinir les options (Ctrl+O)"),
    "Set the computer's clock from the time server\nSync Clock":
        ("Die Uhr des Rechners nach dem Zeitserver stellen\nUhr abgleichen",
         "Régler l'horloge de l'ordinateur sur le serveur de temps\nSynchroniser l'horloge"),
    "View a monthly calendar\nView Calendar": ("Einen Monatskalender zeigen\nKalender zeigen",
                                               "Afficher un calendrier mensuel\nAfficher le "
                                               "calendrier"),
    "Open Ringlox Pro and display the alarm list\nOpen": ("Ringlox Pro öffnen und die "
                                                          "Alarmliste zeigen\nÖffnen",
                                                          "Ouvrir Ringlox Pro et afficher la "
                                                          "liste des alarmes\nOuvrir"),
    "Adjust windows system date and time\nAdjust Date/Time": ("Datum und Uhrzeit des Systems "
                                                              "einstellen\nDatum/Uhrzeit "
                                                              "einstellen",
                                                              "Régler la date et l'heure du "
                                                              "système\nRégler la date et "
                                                              "l'heure"),
    "Cascase all open windows\nCascase Windows": ("Alle offenen Fenster überlappend anordnen\n"
                                                  "Fenster überlappend",
                                                  "Disposer toutes les fenêtres ouvertes en "
                                                  "cascade\nFenêtres en cascade"),
    "Tile open windows horizontally\nTile Windows Horizontally":
        ("Die offenen Fenster untereinander anordnen\nFenster untereinander",
         "Disposer les fenêtres ouvertes en mosaïque horizontale\nMosaïque horizontale"),
    "Tile all open windows vertically\nTile Windows Vertically":
        ("Alle offenen Fenster nebeneinander anordnen\nFenster nebeneinander",
         "Disposer toutes les fenêtres ouvertes en mosaïque verticale\nMosaïque verticale"),
    "Minimize all open windows\nMinimize All Windows": ("Alle offenen Fenster minimieren\nAlle "
                                                        "Fenster minimieren",
                                                        "Réduire toutes les fenêtres ouvertes\n"
                                                        "Réduire toutes les fenêtres"),
    "Show taskbar properties\nTaskbar Properties": ("Die Eigenschaften der Taskleiste zeigen\n"
                                                    "Taskleisten-Eigenschaften",
                                                    "Afficher les propriétés de la barre des "
                                                    "tâches\nPropriétés de la barre des tâches"),
    "Show task manager\nTask Manager": ("Den Task-Manager zeigen\nTask-Manager",
                                        "Afficher le gestionnaire des tâches\nGestionnaire des "
                                        "tâches"),
    "Print the alarm list\nPrint": ("Die Alarmliste drucken\nDrucken",
                                    "Imprimer la liste des alarmes\nImprimer"),
    "Add the events and to-dos of an iCalendar file (.ics)\nImport":
        ("Die Termine und Aufgaben einer iCalendar-Datei (.ics) hinzufügen\nImportieren",
         "Ajouter les événements et les tâches d'un fichier iCalendar (.ics)\nImporter"),
    "Write the selected items, or all, to an iCalendar file (.ics)\nExport":
        ("Die gewählten Einträge, oder alle, in eine iCalendar-Datei (.ics) schreiben\n"
         "Exportieren",
         "Écrire les éléments sélectionnés, ou tous, dans un fichier iCalendar (.ics)\nExporter"),
    "Send the list's changes to the calendar server and fetch its changes\nSync Calendar":
        ("Die Änderungen der Liste an den Kalenderserver senden und seine Änderungen holen\n"
         "Kalender abgleichen",
         "Envoyer les modifications de la liste au serveur de calendrier et récupérer les "
         "siennes\nSynchroniser le calendrier"),
    "Display full pages\nPrint Preview": ("Ganze Seiten zeigen\nSeitenansicht",
                                          "Afficher des pages entières\nAperçu avant "
                                          "impression"),
    "Change the printer and printing options\nPrint Setup": ("Den Drucker und die "
                                                             "Druckoptionen ändern\nDrucker "
                                                             "einrichten",
                                                             "Changer l'imprimante et les "
                                                             "options d'impression\n"
                                                             "Configuration de l'impression"),
    "Copy the selection and put it on the Clipboard\nCopy": ("Die Auswahl in die "
                                                             "Zwischenablage kopieren\nKopieren",
                                                             "Copier la sélection dans le "
                                                             "presse-papiers\nCopier"),
    "Cut the selection and put it on the Clipboard\nCut": ("Die Auswahl ausschneiden und in "
                                                           "die Zwischenablage legen\n"
                                                           "Ausschneiden",
                                                           "Couper la sélection et la placer "
                                                           "dans le presse-papiers\nCouper"),
    "Find an item by its description\nFind": ("Einen Eintrag nach seiner Beschreibung suchen\n"
                                              "Suchen",
                                              "Rechercher un élément par sa description\n"
                                              "Rechercher"),
    "Display program information, version number and copyright\nAbout":
        ("Programminformationen, Versionsnummer und Copyright anzeigen\nÜber",
         "Afficher les informations sur le programme, le numéro de version et le copyright\n"
         "À propos"),
    "Quit Ringlox Pro. No alarms will be displayed.\nExit": ("Ringlox Pro beenden. Es werden "
                                                             "keine Alarme angezeigt.\nBeenden",
                                                             "Quitter Ringlox Pro. Aucune "
                                                             "alarme ne sera affichée.\n"
                                                             "Quitter"),
    "Help Contents\nHelp": ("Inhalt der Hilfe\nHilfe", "Sommaire de l'aide\nAide"),
    "Display help for current task or command\nHelp": ("Hilfe zur aktuellen Aufgabe oder zum "
                                                       "Befehl anzeigen\nHilfe",
                                                       "Afficher l'aide sur la tâche ou la "
                                                       "commande en cours\nAide"),
    "Display help for clicked on buttons, menus and windows\nHelp":
        ("Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen\nHilfe",
         "Afficher l'aide sur les boutons, menus et fenêtres cliqués\nAide"),
    "Show or hide the toolbar\nToggle ToolBar": ("Die Symbolleiste ein- oder ausblenden\n"
                                                 "Symbolleiste ein/aus",
                                                 "Afficher ou masquer la barre d'outils\n"
                                                 "Barre d'outils"),
    "Show or hide the status bar\nToggle StatusBar": ("Die Statusleiste ein- oder ausblenden\n"
                                                      "Statusleiste ein/aus",
                                                      "Afficher ou masquer la barre d'état\n"
                                                      "Barre d'état"),
}

# Dialog templates, by context: accelerator letters unique in each dialog.
DIALOGS = {
    "Dialog_About": {
        "Alarms, countdowns, timers and notes. By Tarnwick.":
            ("Alarme, Countdowns, Timer und Notizen. Von Tarnwick.",
             "Alarmes, comptes à rebours, chronomètres et notes. Par Tarnwick."),
        "About Ringlox": ("Über Ringlox", "À propos de Ringlox"),
    },
    "Dialog_Action": {
        "Popup dialog": ("Hinweisfenster", "Fenêtre de rappel"),
        "Play media": ("Medien abspielen", "Lire un média"),
        "...": ("...", "..."),
        "Run a program": ("Programm ausführen", "Exécuter un programme"),
        "Filename:": ("Dateiname:", "Fichier :"),
        "Arguments:": ("Argumente:", "Arguments :"),
        "Send an email": ("E-Mail senden", "Envoyer un e-mail"),
        "Create": ("Verfassen", "Rédiger"),
        "To:": ("An:", "À :"),
        "Subject:": ("Betreff:", "Objet :"),
        "Post to a web page": ("An eine Webseite senden", "Publier sur une page web"),
        "URL:": ("URL:", "URL :"),
        "Form data:": ("Formulardaten:", "Formulaire :"),
        "Action": ("Aktion", "Action"),
    },
    "Dialog_CountDown": {
        "&Remind me in:": ("&Erinnern in:", "&Rappel dans :"),
        "&Action:": ("&Aktion:", "&Action :"),
        "&Description:": ("&Beschreibung:", "&Description :"),
        "New Countdown": ("Neuer Countdown", "Nouveau compte à rebours"),
    },
    "Dialog_Email": {
        "To:": ("An:", "À :"),
        "CC:": ("CC:", "Cc :"),
        "Subject:": ("Betreff:", "Objet :"),
        "Email": ("E-Mail", "E-mail"),
    },
    "Dialog_Find": {
        "Fi&nd what:": ("&Suchen nach:", "&Rechercher :"),
        "Match &case": ("&Groß/klein beachten", "Respecter la &casse"),
        "&Include hidden items": ("&Verborgene Einträge einbeziehen",
                                  "&Inclure les éléments masqués"),
        "&Find Next": ("&Weitersuchen", "&Suivant"),
        "Find": ("Suchen", "Rechercher"),
    },
    "Dialog_ModifyTimer": {
        "Start &Date:": ("Start&datum:", "&Date de début :"),
        "Start &Time:": ("Start&zeit:", "&Heure de début :"),
        "&End Date:": ("&Enddatum:", "Date de &fin :"),
        "E&nd Time:": ("E&ndzeit:", "He&ure de fin :"),
        "Elapsed Time:": ("Verstrichene Zeit:", "Temps écoulé :"),
        "De&scription:": ("&Beschreibung:", "De&scription :"),
        "Modify Timer": ("Timer ändern", "Modifier le chronomètre"),
    },
    "Dialog_NewAlarm": {
        "&Date:": ("&Datum:", "&Date :"),
        "&Time:": ("&Uhrzeit:", "&Heure :"),
        "&Action:": ("&Aktion:", "&Action :"),
        "De&scription:": ("&Beschreibung:", "De&scription :"),
        "Re&curring Description:": ("Beschreibung der Se&rie:", "Descr&iption de la série :"),
        "&End:": ("&Ende:", "&Fin :"),
        "&Never": ("&Nie", "&Jamais"),
        "&When": ("&Wann", "&Quand"),
        # The radio buttons; the frame beside them says it in full.
        "Simple": ("Einfach", "Simple"),
        "Weekly": ("Woche", "Semaine"),
        "Monthly": ("Monat", "Mois"),
        "Yearly": ("Jahr", "Année"),
        "Every:": ("Alle:", "Tous les :"),
        "on": ("am", "le"),
        "Mon.": ("Mo.", "lun."),
        "Tues.": ("Di.", "mar."),
        "Wed.": ("Mi.", "mer."),
        "Thurs.": ("Do.", "jeu."),
        "Fri.": ("Fr.", "ven."),
        "Sat.": ("Sa.", "sam."),
        "Sun.": ("So.", "dim."),
        "day": ("Tag", "jour"),
        "the": ("am", "le"),
        "New Alarm": ("Neuer Alarm", "Nouvelle alarme"),
        "January": ("Januar", "janvier"), "February": ("Februar", "février"),
        "March": ("März", "mars"), "April": ("April", "avril"), "May": ("Mai", "mai"),
        "June": ("Juni", "juin"), "July": ("Juli", "juillet"), "August": ("August", "août"),
        "September": ("September", "septembre"), "October": ("Oktober", "octobre"),
        "November": ("November", "novembre"), "December": ("Dezember", "décembre"),
        "First": ("ersten", "premier"), "Second": ("zweiten", "deuxième"),
        "Third": ("dritten", "troisième"), "Fourth": ("vierten", "quatrième"),
        "Last": ("letzten", "dernier"),
        "Sunday": ("Sonntag", "dimanche"), "Monday": ("Montag", "lundi"),
        "Tuesday": ("Dienstag", "mardi"), "Wednesday": ("Mittwoch", "mercredi"),
        "Thursday": ("Donnerstag", "jeudi"), "Friday": ("Freitag", "vendredi"),
        "Saturday": ("Samstag", "samedi"),
    },
    "CNewAlarmDlg": {
        "Simple": ("Einfach", "Simple"),
        "Weekly": ("Wöchentlich", "Hebdomadaire"),
        "Monthly": ("Monatlich", "Mensuelle"),
        "Yearly": ("Jährlich", "Annuelle"),
    },
    "CDate": {
        "January": ("Januar", "janvier"), "February": ("Februar", "février"),
        "March": ("März", "mars"), "April": ("April", "avril"), "May": ("Mai", "mai"),
        "June": ("Juni", "juin"), "July": ("Juli", "juillet"), "August": ("August", "août"),
        "September": ("September", "septembre"), "October": ("Oktober", "octobre"),
        "November": ("November", "novembre"), "December": ("Dezember", "décembre"),
        "Jan": ("Jan", "janv."), "Feb": ("Feb", "févr."), "Mar": ("Mär", "mars"),
        "Apr": ("Apr", "avr."), "Jun": ("Jun", "juin"), "Jul": ("Jul", "juil."),
        "Aug": ("Aug", "août"), "Sep": ("Sep", "sept."), "Oct": ("Okt", "oct."),
        "Nov": ("Nov", "nov."), "Dec": ("Dez", "déc."),
        "Monday": ("Montag", "lundi"), "Tuesday": ("Dienstag", "mardi"),
        "Wednesday": ("Mittwoch", "mercredi"), "Thursday": ("Donnerstag", "jeudi"),
        "Friday": ("Freitag", "vendredi"), "Saturday": ("Samstag", "samedi"),
        "Sunday": ("Sonntag", "dimanche"),
        "Mon": ("Mo", "lun."), "Tue": ("Di", "mar."), "Wed": ("Mi", "mer."),
        "Thu": ("Do", "jeu."), "Fri": ("Fr", "ven."), "Sat": ("Sa", "sam."),
        "Sun": ("So", "dim."),
    },
    "Dialog_Note": {
        "&Note:": ("&Notiz:", "&Note :"),
        "&Complete": ("&Erledigt", "&Terminée"),
        "Note": ("Notiz", "Note"),
    },
    "Dialog_Notice": {
        "&Remind me again in:": ("&Erneut erinnern in:", "&Rappeler dans :"),
        "Replay actions": ("Aktionen wiederholen", "Rejouer les actions"),
        "D&on't remind me again.": ("&Nicht mehr erinnern.", "&Ne plus me le rappeler."),
        "Alarm": ("Alarm", "Alarme"),
    },
    "Dialog_OptionsCalendar": {
        "Calendar server (CalDAV)": ("Kalenderserver (CalDAV)", "Serveur de calendrier (CalDAV)"),
        "Server &address:": ("Server&adresse:", "&Adresse :"),
        "&User name:": ("&Benutzername:", "&Utilisateur :"),
        "Pass&word:": ("Pass&wort:", "Mot de pass&e :"),
        "Sync &every": ("Abgleich a&lle", "&Toutes les"),
        "minutes (0: only Sync Calendar Now)": ("Minuten (0: nur auf Befehl)",
                                                "minutes (0 : sur demande)"),
        "The list syncs with the calendar at the address, or the first one the server keeps for "
        "the user.":
            ("Die Liste wird mit dem Kalender unter der Adresse abgeglichen, oder mit dem ersten, "
             "den der Server für den Benutzer führt.",
             "La liste se synchronise avec le calendrier à cette adresse, ou avec le premier que "
             "le serveur tient pour l'utilisateur."),
        "Calendar": ("Kalender", "Calendrier"),
    },
    "Dialog_OptionsClock": {
        "&Date format:": ("&Datumsformat:", "Format de &date :"),
        "&Time format:": ("&Zeitformat:", "Format de l'&heure :"),
        "&Show Time First": ("&Uhrzeit zuerst", "L'heure en &premier"),
        "&Font": ("&Schrift", "Poli&ce"),
        "&Background": ("Hinter&grund", "&Arrière-plan"),
        "T&ransparent Background": ("&Transparenter Hintergrund", "Arrière-plan &transparent"),
        "Use &System Font Instead": ("S&ystemschrift verwenden", "Police du &système"),
        "Extra &Width:": ("Extra-&Breite:", "&Largeur en plus :"),
        "&Vertical Nudge:": ("&Vertikaler Versatz:", "Décalage &vertical :"),
        "Extra &Height:": ("Extra-&Höhe:", "Ha&uteur en plus :"),
        "Clock": ("Uhr", "Horloge"),
    },
    "Dialog_OptionsDate": {
        "Format": ("Format", "Format"),
        "System Long Format": ("Langes Systemformat", "Format long du système"),
        "System Short Format": ("Kurzes Systemformat", "Format court du système"),
        "Date": ("Datum", "Date"),
    },
    "Dialog_OptionsTime": {
        "Format": ("Format", "Format"),
        "System Format": ("Systemformat", "Format du système"),
        "5:00 PM (12 Hour)": ("5:00 PM (12 Stunden)", "5:00 PM (12 heures)"),
        "17:00 (24 Hour)": ("17:00 (24 Stunden)", "17:00 (24 heures)"),
        "1700 (24 Hour)": ("1700 (24 Stunden)", "1700 (24 heures)"),
        "Time": ("Uhrzeit", "Heure"),
    },
    "Dialog_OptionsGeneral": {
        "&Start minimized": ("Minimiert &starten", "&Démarrer réduit"),
        "Auto mi&nimize after alarm": ("Nach Alarm &minimieren", "Réduire après l'&alarme"),
        "Auto &delete past alarms": ("Erledigte Alarme &löschen", "&Supprimer après l'alarme"),
        "Cycle &alarm sound": ("Alarm&ton wiederholen", "Répéter le son de l'a&larme"),
        "Alarms stay on top": ("Alarme im Vordergrund", "Alarmes au premier plan"),
        "Default Open Calendar": ("Kalender beim Öffnen", "Ouvrir sur le calendrier"),
        "Time Server:": ("Zeitserver:", "Serveur de temps :"),
        "SMTP Server:": ("SMTP-Server:", "Serveur SMTP :"),
        "Email:": ("E-Mail:", "E-mail :"),
        "Defaults": ("Vorgaben", "Valeurs par défaut"),
        "&Remind me again in:": ("&Erneut erinnern in:", "Me le &rappeler dans :"),
        "&Countdown amount:": ("&Countdown-Dauer:", "&Compte à rebours :"),
        "Desktop": ("Desktop", "Bureau"),
        "Show icon in the &panel": ("Symbol im &Panel zeigen", "Icône dans le &panneau"),
        "Desktop no&tifications": ("&Benachrichtigungen", "&Notifications du bureau"),
        "Start Ringlox Pro when I log in": ("Ringlox Pro bei der Anmeldung starten",
                                            "Démarrer Ringlox Pro à l'ouverture de session"),
        "Mail server": ("Mailserver", "Serveur de messagerie"),
        "P&ort:": ("P&ort:", "P&ort :"),
        "Sec&urity:": ("Sic&herheit:", "Séc&urité :"),
        "My server requires a &login": ("Mein Server verlangt eine &Anmeldung",
                                        "Mon serveur exige une &identification"),
        "User na&me:": ("Be&nutzer:", "U&tilisateur :"),
        "Pass&word:": ("Pass&wort:", "Mot de pass&e :"),
        "Allow login without &encryption": ("Anmeldung ohne &Verschlüsselung erlauben",
                                            "Autoriser l'identification non chi&ffrée"),
        "General": ("Allgemein", "Général"),
    },
    "Dialog_Timer": {
        "&Description:": ("&Beschreibung:", "&Description :"),
        "New Timer": ("Neuer Timer", "Nouveau chronomètre"),
    },
}

# File-chooser filters: "description|patterns|..." with the descriptions
# translated and the patterns kept.
FILTER_NAMES = {
    "Sound and Video Files": ("Ton- und Videodateien", "Fichiers audio et vidéo"),
    "Media Files": ("Mediendateien", "Fichiers multimédias"),
    "(all types)": ("(alle Typen)", "(tous types)"),
    "Audio Files": ("Audiodateien", "Fichiers audio"),
    "Movie Files": ("Filmdateien", "Fichiers vidéo"),
    "MP3 Files": ("MP3-Dateien", "Fichiers MP3"),
    "QuickTime Files": ("QuickTime-Dateien", "Fichiers QuickTime"),
    "Video Files": ("Videodateien", "Fichiers vidéo"),
    "RealMedia Files": ("RealMedia-Dateien", "Fichiers RealMedia"),
    "Microsoft streaming media files": ("Microsoft-Streaming-Mediendateien",
                                        "Fichiers de diffusion Microsoft"),
    "MIDI Files": ("MIDI-Dateien", "Fichiers MIDI"),
    "All Files": ("Alle Dateien", "Tous les fichiers"),
    "All files": ("Alle Dateien", "Tous les fichiers"),
    "Programs": ("Programme", "Programmes"),
    "Program Files": ("Programmdateien", "Fichiers de programme"),
    "Applications": ("Anwendungen", "Applications"),
    "Batch Files": ("Stapeldateien", "Fichiers de commandes"),
    "Shortcuts": ("Verknüpfungen", "Raccourcis"),
    "Script Files": ("Skriptdateien", "Fichiers de script"),
    "Internet Shortcuts": ("Internetverknüpfungen", "Raccourcis Internet"),
    "iCalendar Files": ("iCalendar-Dateien", "Fichiers iCalendar"),
}


def translate_filter(source, index):
    parts = source.split("|")
    out = []
    for i, part in enumerate(parts):
        if i % 2 or not part:
            out.append(part)
            continue
        name, sep, rest = part.partition(" (")
        if name not in FILTER_NAMES:
            return None
        rest = sep + rest
        if rest.strip() == "(all types)":
            rest = " " + FILTER_NAMES["(all types)"][index]
        out.append(FILTER_NAMES[name][index] + rest)
    return "|".join(out)


NBSP = "\u00a0"


def french_spacing(s):
    s = re.sub(r" ([:?!;])", NBSP + r"\1", s)
    return s.replace("« ", "«" + NBSP).replace(" »", NBSP + "»")


def lookup(context, source):
    if context == "Menus":
        base, tab, keys = source.partition("\t")
        pair = MENUS.get(base)
        return (pair[0] + tab + keys, pair[1] + tab + keys) if pair else None
    if context == "Commands":
        return COMMANDS.get(source)
    if "|" in source and source.endswith("||"):
        pair = (translate_filter(source, 0), translate_filter(source, 1))
        return pair if pair[0] and pair[1] else None
    pair = DIALOGS.get(context, {}).get(source)
    return pair or COMMON.get(source)


def decode(xml_text):
    return html.unescape(xml_text.replace('<byte value="xd"/>', "\r"))


def encode(text):
    s = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    s = s.replace('"', "&quot;").replace("'", "&apos;")
    return s.replace("\r", '<byte value="xd"/>')


def fill(path, index):
    data = open(path, encoding="utf-8").read()
    missing = []

    def context_block(m):
        context = html.unescape(m.group(1))

        def message(mm):
            source = decode(mm.group(2))
            pair = lookup(context, source)
            if not pair:
                missing.append((context, source))
                return mm.group(0)
            text = pair[index]
            if index == 1:
                text = french_spacing(text)
            return "%s<translation>%s</translation>" % (mm.group(1), encode(text))

        return re.sub(r'(<source>((?:(?!</source>).)*)</source>\s*'
                      r'(?:<comment>(?:(?!</comment>).)*</comment>\s*)?)'
                      r'<translation type="unfinished">(?:(?!</translation>).)*</translation>',
                      message, m.group(0), flags=re.S)

    data = re.sub(r"<context>\s*<name>(.*?)</name>.*?</context>", context_block, data,
                  flags=re.S)
    open(path, "w", encoding="utf-8").write(data)
    return missing


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations")
    status = 0
    for lang, index in (("de", 0), ("fr", 1)):
        missing = fill(os.path.join(here, "ringlox_%s.ts" % lang), index)
        for context, source in missing:
            print("%s: no translation for %s %r" % (lang, context, source), file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
