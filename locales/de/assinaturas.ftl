### Lumora Subscriptions: Texte des Programmkerns und der Kommandozeile, auf Deutsch.
### Auch die Oberfläche liest diese Datei; fehlt hier ein Text, wird der brasilianisch-portugiesische verwendet.

## Mengen (Plural: $n ist die Zahl; $qtd die Zahl, wie sie in der Sprache geschrieben wird)

un-cobrancas = { $n ->
    [one] { $qtd } Abbuchung
   *[other] { $qtd } Abbuchungen
}
un-assinaturas = { $n ->
    [one] { $qtd } Abo
   *[other] { $qtd } Abos
}
un-dias = { $n ->
    [one] { $qtd } Tag
   *[other] { $qtd } Tage
}
un-vezes = { $n ->
    [one] { $qtd }-mal
   *[other] { $qtd }-mal
}
un-lancamentos = { $n ->
    [one] { $qtd } Buchung
   *[other] { $qtd } Buchungen
}

## Wann

quando-hoje = heute
quando-amanha = morgen
quando-em-dias = { $n ->
    [one] in { $qtd } Tag ({ $data })
   *[other] in { $qtd } Tagen ({ $data })
}
quando-em = am { $data }

## Zeiträume

periodo-semanal = pro Woche
periodo-mensal = pro Monat
periodo-bimestral = alle 2 Monate
periodo-trimestral = alle 3 Monate
periodo-semestral = alle 6 Monate
periodo-anual = pro Jahr

## Kategorien

cat-video = Filme und Serien
cat-musica = Musik und Audio
cat-jogos = Spiele
cat-nuvem = Cloud-Speicher
cat-software = Software und Tools
cat-seguranca = Virenschutz und Sicherheit
cat-noticias = Zeitungen und Zeitschriften
cat-leitura = Bücher
cat-saude = Fitness und Gesundheit
cat-delivery = Lieferdienste und Lebensmittel
cat-transporte = Mobilität und Maut
cat-compras = Einkaufsclubs
cat-educacao = Kurse und Sprachen
cat-relacionamento = Dating
cat-lojas = App-Stores
cat-banco = Bank- und Kartengebühren
cat-outros = Sonstiges

## Status

sit-ativa = Aktiv
sit-teste-ate = Gratis-Testphase bis { $data }
sit-pausada = Pausiert
sit-cancelada-em = Gekündigt am { $data }

## Hinweise

alerta-apos-titulo = { $nome } hat nach der Kündigung abgebucht
alerta-apos-texto = Sie haben am { $data } gekündigt, doch der Kontoauszug zeigt danach noch { $n ->
    [one] { $qtd } Abbuchung
   *[other] { $qtd } Abbuchungen
} über insgesamt { $total }. Fordern Sie die Erstattung beim Anbieter an und widersprechen Sie, falls das nichts bringt, bei Ihrer Bank oder Ihrem Kartenanbieter. Der Brief liegt unter „Kündigen“ bereit.
alerta-teste-acabando-titulo = Die Gratis-Testphase von { $nome } endet { $quando }
alerta-teste-acabando-texto = Danach kostet es { $valor } { $periodo }. Wenn Sie nicht weitermachen möchten, kündigen Sie vorher. Wer am letzten Tag kündigt, behält den Zugang meist bis zum Ende der Testphase.
alerta-teste-acabou-titulo = Die Gratis-Testphase von { $nome } ist abgelaufen
alerta-teste-acabou-texto = Die Testphase endete am { $data }: Ab jetzt kostet es { $valor } { $periodo }. Wenn Sie es weiter nutzen, stellen Sie es auf Aktiv; wenn nicht, kündigen Sie.
alerta-dobro-titulo = { $nome } hat doppelt abgebucht
alerta-dobro-texto = Am { $data } kam wenige Tage nach der ersten eine zweite Abbuchung über { $valor }. Das können zwei Konten, ein Tarifwechsel oder ein Fehler sein: Prüfen Sie es und fordern Sie bei einem Fehler die Erstattung an.
alerta-aumento-titulo = { $nome } ist um { $pct } teurer geworden
alerta-aumento-texto = Am { $data } stieg der Preis von { $de } auf { $para } { $periodo }: Das sind { $ano } mehr im Jahr. Prüfen Sie, ob es einen günstigeren Tarif gibt oder ob es sich noch lohnt.
alerta-renova-titulo = { $nome } verlängert sich { $quando }
alerta-renova-texto = Verlängerung über { $valor } ({ $periodo }). Lange Abos verlängern sich von selbst und oft zum vollen Preis: Wenn Sie nicht weitermachen möchten, kündigen Sie vorher; wenn doch, fragen Sie nach einem Rabatt für die Verlängerung.
alerta-cobra-titulo = { $nome } bucht { $quando } ab
alerta-cobra-texto = { $valor } über { $pagamento }
alerta-sobreposicao-titulo = { $n ->
   *[other] { $qtd } Abos im Bereich { $categoria }
}
alerta-sobreposicao-texto = { $nomes }: zusammen { $valor } im Monat. Sie könnten sich abwechseln: ein Abo abschließen, nutzen, was Sie interessiert, und im nächsten Monat wechseln.
alerta-incluso-titulo = { $base } und { $extras }
alerta-mesmo-titulo = { $nome } steht { $n ->
   *[other] { $qtd }-mal
} in der Liste
alerta-mesmo-texto = Vielleicht ein altes, vergessenes Konto oder derselbe Dienst, einmal über die Website und einmal über den App-Store des Handys abgeschlossen. Dann kündigen Sie eines davon.

## Dienst, der schon in einem anderen enthalten ist

incluso-youtube = YouTube Premium enthält bereits YouTube Music: Einen weiteren Musikdienst brauchen Sie vielleicht nicht.
incluso-microsoft = Microsoft 365 enthält bereits 1 TB OneDrive-Speicher: Weiteren Cloud-Speicher brauchen Sie vielleicht nicht.
incluso-primevideo = Amazon Prime enthält bereits einen Teil von Amazon Music; prüfen Sie, ob Sie Unlimited noch brauchen.

## Namen, die die Abbuchung erklären (die übrigen Dienste behalten ihren Markennamen)

servico-apple = Apple (iCloud, Music, TV+ oder eine App)
servico-googleplay = Google Play (eine Android-App)
servico-hotmart = Hotmart (Kurs oder Club)
servico-anuidade = Jahresgebühr der Karte
servico-tarifa = Kontoführungsgebühr der Bank

## Wo und wie man jeden Dienst des Katalogs kündigt

dica-netflix = Auf der Website oder in der App: Konto › Mitgliedschaft › Mitgliedschaft kündigen. Sie läuft bis zum Ende des bereits bezahlten Zeitraums weiter.
dica-disney = Im Browser: Profil › Konto › Abonnement › Kündigen. Wenn Sie über den App Store, Google Play oder Ihren Mobilfunkanbieter abgeschlossen haben, kündigen Sie dort.
dica-max = Auf hbomax.com: Profil › Abonnement › Verwalten › Kündigen. Wenn es zu einem Paket Ihres Anbieters gehört, kündigen Sie beim Anbieter.
dica-primevideo = Bei Amazon: Konto › Prime-Mitgliedschaft verwalten › Mitgliedschaft beenden. Sie können sie zum Ende des Zeitraums beenden lassen.
dica-globoplay = Auf minhaconta.globo.com › Assinaturas › Cancelar. Wenn Sie über den App Store, Google Play oder Ihren Kabelanbieter abgeschlossen haben, kündigen Sie dort.
dica-paramount = Auf der Website: Konto › Abo kündigen. Wenn es über einen Partner läuft (Mobilfunkanbieter, Amazon), kündigen Sie dort.
dica-crunchyroll = Auf der Website: Profil › Abonnement › Kündigen.
dica-youtube = Auf YouTube: Profilbild › Käufe und Mitgliedschaften › Verwalten › Deaktivieren. YouTube Music ist darin enthalten.
dica-twitch = Auf Twitch: Profil › Abonnements › Kanal auswählen › Nicht verlängern.
dica-spotify = Im Browser auf spotify.com: Konto › Abo verwalten › Premium kündigen.
dica-deezer = Im Browser: Kontoeinstellungen › Mein Abo verwalten › Kündigen.
dica-amazonmusic = Bei Amazon: Konto › Mitgliedschaften und Abonnements › Amazon Music Unlimited › Kündigen.
dica-audible = Auf der Audible-Website: Konto › Kontodetails › Abo kündigen. Lösen Sie vorher Ihre Guthaben ein.
dica-kindle = Bei Amazon: Konto › Mitgliedschaften und Abonnements › Kindle Unlimited › Kündigen.
dica-apple = Abbuchung von Apple: Das kann iCloud+, Apple Music, Apple TV+ oder das Abo einer auf dem iPhone gekauften App sein. So sehen Sie, welches es ist, und kündigen es: auf dem iPhone unter Einstellungen › Ihr Name › Abonnements, am Computer unter apps.apple.com/account/subscriptions.
dica-googleplay = Abbuchung von Google Play: das Abo einer App auf einem Android-Handy. So sehen Sie, welches es ist, und kündigen es: Play Store › Profilbild › Zahlungen und Abos › Abos, oder unter play.google.com/store/account/subscriptions.
dica-googleone = Auf one.google.com › Einstellungen › Mitgliedschaft kündigen. Prüfen Sie vorher, ob Ihre Daten in die kostenlosen 15 GB passen.
dica-dropbox = Im Browser: Profilbild › Einstellungen › Abo › Abo kündigen.
dica-microsoft = Auf account.microsoft.com/services: Verwalten › Abonnement kündigen (oder die wiederkehrende Abrechnung deaktivieren). Enthält 1 TB OneDrive-Speicher.
dica-xbox = Auf account.microsoft.com/services: Game Pass › Verwalten › Abonnement kündigen.
dica-playstation = Auf der Konsole oder der Website: Kontoeinstellungen › Abonnementverwaltung › Automatische Verlängerung deaktivieren.
dica-nintendo = Auf accounts.nintendo.com › Shop › Einstellungen für die automatische Verlängerung.
dica-adobe = Auf account.adobe.com › Pläne › Plan verwalten › Kündigen. Achtung: Beim monatlich bezahlten Jahresabo kann eine Gebühr anfallen, wenn Sie vor Ablauf des Jahres kündigen.
dica-canva = In Canva: Einstellungen › Abrechnung und Pläne › Abo kündigen.
dica-chatgpt = In ChatGPT: Profil › Einstellungen › Konto › Verwalten › Abo kündigen.
dica-github = Auf github.com › Settings › Billing and plans › den Plan kündigen oder herabstufen.
dica-notion = In Notion: Einstellungen › Abrechnung › zum kostenlosen Plan wechseln.
dica-zoom = Auf zoom.us › Konto › Abrechnung › Abonnement kündigen.
dica-linkedin = Auf LinkedIn: Ich › Premium-Vorteile › Abo verwalten › Kündigen.
dica-norton = Auf my.norton.com › Meine Abonnements › automatische Verlängerung deaktivieren. Virenschutzprogramme verlängern sich oft von selbst zu einem höheren Preis als beim Kauf.
dica-mcafee = Auf mcafee.com › Mein Konto › Abonnements › automatische Verlängerung deaktivieren.
dica-kaspersky = Auf my.kaspersky.com › Abonnements › automatische Verlängerung deaktivieren.
dica-smartfit = In der App oder auf der Website von Smart Fit, im Mitgliederbereich; prüfen Sie im Vertrag die Kündigungsfrist und die Regeln des Jahresplans.
dica-wellhub = In der App: Profil › Mein Plan › Plan kündigen. Wenn der Rabatt über Ihren Arbeitgeber läuft, kann es eigene Regeln geben.
dica-totalpass = In der TotalPass-App: Perfil › Plano › Cancelar.
dica-strava = Im Browser: Einstellungen › Mein Konto › Abo verwalten.
dica-ifood = In der iFood-App: Perfil › Clube iFood › Cancelar assinatura.
dica-rappi = In der Rappi-App: Perfil › Rappi Prime › Cancelar.
dica-uberone = In der Uber-App: Konto › Uber One › Mitgliedschaft verwalten › Kündigen.
dica-meli = Bei Mercado Livre: Meu perfil › Assinaturas › Meli+ › Cancelar.
dica-semparar = Über die App oder die Kundenhotline von Sem Parar; geben Sie den Transponder zurück, wenn der Vertrag das verlangt.
dica-veloe = Über die App oder die Kundenhotline von Veloe.
dica-conectcar = Über die App oder die Kundenhotline von ConectCar.
dica-duolingo = Wenn Sie auf dem Handy abgeschlossen haben, kündigen Sie im Store (App Store oder Google Play); auf der Website unter Einstellungen › Super Duolingo.
dica-hotmart = Auf consumer.hotmart.com › Meine Käufe › Abonnements › Kündigen. Für den Support ist der Anbieter des Kurses zuständig.
dica-tinder = Wenn Sie auf dem Handy abgeschlossen haben, kündigen Sie im Store (App Store oder Google Play). Die App zu löschen kündigt das Abo nicht.
dica-bumble = Wenn Sie auf dem Handy abgeschlossen haben, kündigen Sie im Store (App Store oder Google Play). Die App zu löschen kündigt das Abo nicht.
dica-patreon = Auf patreon.com › Einstellungen › Mitgliedschaften › Bearbeiten › Kündigen.
dica-nytimes = Auf myaccount.nytimes.com › Abonnement › Kündigen (in manchen Ländern nur per Chat).
dica-folha = Über den Abonnentenservice; nach brasilianischem Recht muss die Kündigung auf demselben Weg möglich sein wie der Abschluss.
dica-estadao = Über den Abonnentenservice; nach brasilianischem Recht muss die Kündigung auf demselben Weg möglich sein wie der Abschluss.
dica-anuidade = Rufen Sie Ihre Bank an oder nutzen Sie die App und bitten Sie darum, Ihnen die Jahresgebühr zu erlassen oder Sie auf eine Karte ohne Jahresgebühr umzustellen. Viele Banken kommen Ihnen auf Nachfrage entgegen.
dica-tarifa = Bitten Sie Ihre Bank um die Basisleistungen ohne Gebühr (in Brasilien muss jede Bank sie anbieten) oder um ein kleineres Kontomodell. Das geht in der App oder in der Filiale.

## Fehler

erro-nao-achada = Abo nicht gefunden.
erro-guardar-lista = Die Liste konnte nicht gespeichert werden ({ $erro }).
erro-sem-nome = Geben Sie dem Abo einen Namen.
erro-valor = Prüfen Sie den Betrag.
erro-moeda = Prüfen Sie die Währung.
erro-dia = Der Abbuchungstag muss zwischen 1 und 31 liegen.
erro-formato-pdf = PDF-Datei: Exportieren Sie den Kontoauszug in der App oder auf der Website Ihrer Bank als OFX oder CSV.
erro-formato-xlsx = Excel-Datei (.xlsx): Exportieren Sie den Kontoauszug in der App oder auf der Website Ihrer Bank als OFX oder CSV.
erro-formato-xls = Alte Excel-Datei (.xls): Exportieren Sie den Kontoauszug in der App oder auf der Website Ihrer Bank als OFX oder CSV.
erro-formato-imagem = Bilddatei: Exportieren Sie den Kontoauszug in der App oder auf der Website Ihrer Bank als OFX oder CSV.
erro-sem-lancamentos = In dieser Datei wurden keine Buchungen (Datum, Beschreibung und Betrag) gefunden.
erro-vazio = Die Datei ist leer.
erro-grande-demais = Die Datei ist zu groß für einen Kontoauszug.
erro-abrir = Die Datei konnte nicht geöffnet werden ({ $erro }).
erro-so-windows = Nur unter Windows.
erro-tarefa-criar = Windows hat die Aufgabe nicht angelegt: { $erro }
erro-tarefa-apagar = Windows hat die Aufgabe nicht gelöscht: { $erro }
erro-endereco = Adresse nicht zulässig.
erro-janela-parou = Das Fenster von Lumora Subscriptions ist mehrmals hintereinander ausgefallen, daher wird das Programm beendet. Ihre Liste bleibt so, wie sie zuletzt gespeichert wurde. Wenn das wieder passiert, schließen Sie andere Programme, um Arbeitsspeicher freizugeben, und öffnen Sie Lumora Subscriptions erneut.

## Briefe (die Sprache des Briefs kann eine andere sein als die der Oberfläche)

carta-lacuna-conta = [E-Mail-Adresse oder Login des Kontos]
carta-lacuna-nome = [Ihr Name]
carta-lacuna-cartao = [Bank und letzte Ziffern der Karte]
carta-lacuna-lista = - [Datum]: [Betrag] ([Text im Kontoauszug])
carta-lacuna-total = [Gesamtbetrag]
carta-protocolo = (Vorgangsnummer { $protocolo })
carta-cancelamento-assunto = Kündigung meines Abonnements bei { $servico }
carta-cancelamento-texto =
    Sehr geehrtes Team von { $servico },

    hiermit kündige ich mein Abonnement bei { $servico } für das Konto { $conta } mit Wirkung zum heutigen Tag, dem { $hoje }.

    Außerdem bitte ich um:
    1. eine schriftliche Bestätigung der Kündigung mit Vorgangsnummer;
    2. die Einstellung aller weiteren Abbuchungen ab diesem Datum;
    3. die anteilige Erstattung des bereits bezahlten, aber nicht genutzten Zeitraums, soweit die Bedingungen oder das Gesetz dies vorsehen.

    Mit freundlichen Grüßen
    { $nome }
carta-estorno-assunto = Bitte um Erstattung: unberechtigte Abbuchungen durch { $servico }
carta-estorno-cancelei = ich habe das Abonnement am { $data }{ $protocolo } gekündigt;
carta-estorno-texto =
    Sehr geehrtes Team von { $servico },

    { $cancelou }dem Konto { $conta } wurden die folgenden Beträge belastet, die ich für unberechtigt halte:

    { $lista }

    Gesamtbetrag: { $total }.

    Ich bitte um Erstattung dieses Betrags auf dasselbe Zahlungsmittel ({ $cartao }), um eine schriftliche Bestätigung mit Vorgangsnummer und darum, dass keine weiteren Abbuchungen erfolgen.

    Sollte ich innerhalb von 5 Werktagen keine Antwort erhalten, werde ich bei der Bank, die meine Karte ausgegeben hat, die Rückbuchung beantragen.

    Mit freundlichen Grüßen
    { $nome }
carta-contestacao-assunto = Widerspruch gegen Kartenbelastungen: { $servico }
carta-contestacao-cancelada = Das Abonnement wurde bereits am { $data }{ $protocolo } gekündigt, also vor diesen Belastungen.
carta-contestacao-texto =
    Sehr geehrte Damen und Herren,

    hiermit widerspreche ich den folgenden Belastungen meiner Karte { $cartao } durch den Händler { $servico }:

    { $lista }

    Gesamtbetrag: { $total }.

    { $cancelou }Ich habe die Erstattung bereits direkt beim Händler verlangt, jedoch ohne Erfolg. Ich bitte Sie, ein Reklamationsverfahren einzuleiten, den Betrag zu erstatten und weitere wiederkehrende Belastungen dieses Händlers auf meiner Karte zu sperren.

    Nachweise über die Kündigung und meinen Schriftverkehr mit dem Kundenservice sende ich Ihnen gern zu.

    Mit freundlichen Grüßen
    { $nome }

## Bericht und Tabelle

rel-titulo = Abonnements
rel-de = Bericht vom { $data }
rel-feito-por = erstellt von { $nome }
rel-por-mes-moeda = Pro Monat ({ $moeda })
rel-economia = Ersparnis durch Kündigungen
rel-valor-por-mes = { $valor }/Monat
rel-assinaturas = Abonnements
rel-ativas = { $n ->
   *[other] { $qtd } aktiv
}
rel-em-teste = { $n ->
   *[other] { $qtd } in der Testphase
}
rel-pausadas = { $n ->
   *[other] { $qtd } pausiert
}
rel-canceladas = { $n ->
   *[other] { $qtd } gekündigt
}
rel-todas = Alle Abonnements
rel-por-categoria = Nach Kategorie ({ $moeda })
rel-proximos-30 = Die nächsten 30 Tage
rel-fim-do-teste = Ende der Gratis-Testphase
rel-rodape = Die Monatswerte fassen Abonnements mit unterschiedlichen Zeiträumen zusammen (ein Jahresabo geteilt durch 12, ein Wochenabo mal 52 geteilt durch 12). Die Termine sind Schätzungen anhand früherer Abbuchungen: Der Anbieter kann den Tag ändern. Erstellt mit Lumora Subscriptions { $versao } auf diesem Computer, ohne etwas ins Internet zu senden.
rel-pdf = Als PDF speichern: Drucken › Als PDF speichern.
col-assinatura = Abonnement
col-categoria = Kategorie
col-moeda = Währung
col-valor = Betrag
col-periodo = Zeitraum
col-por-mes = Pro Monat
col-por-ano = Pro Jahr
col-proxima = Nächste Abbuchung
col-situacao = Status
col-pagamento = Zahlungsart
col-responsavel = Verantwortlich
col-centro-de-custo = Kostenstelle
col-notas = Notizen
col-data = Datum

## Kommandozeile

cli-sobre = Lumora Subscriptions: findet die Abos in Ihren Konto- und Kartenauszügen (OFX und CSV) und warnt Sie vor den Abbuchungen. Nichts verlässt Ihren Computer.
cli-ajuda-analisar = Liest die Kontoauszüge und zeigt die wiederkehrenden Abbuchungen, ohne die Liste zu ändern.
cli-ajuda-importar = Liest die Kontoauszüge und übernimmt das Gefundene in Ihre Abo-Liste.
cli-ajuda-listar = Zeigt die Abo-Liste mit den Summen pro Monat und pro Jahr.
cli-ajuda-avisos = Zeigt die Hinweise von heute: endende Testphasen, Verlängerungen, Preiserhöhungen und doppelte Abbuchungen.
cli-ajuda-relatorio = Erstellt den HTML-Bericht im Berichtsordner.
cli-ajuda-planilha = Erstellt die CSV-Tabelle im Berichtsordner.
cli-arg-idioma = Sprache der Meldungen: pt-BR, pt-PT, en, es, fr, de, it, ja oder ar.
cli-arg-hoje = Heutiges Datum im Format JJJJ-MM-TT (für Tests).
cli-arg-arquivos = Kontoauszüge als OFX- oder CSV-Dateien.
cli-arg-moeda = Währung für Auszüge, die keine eigene angeben (ohne Angabe BRL).
cli-arg-simular = Zeigt, was sich ändern würde, ohne etwas zu speichern.
cli-arg-destino = Ordner, in dem die Datei gespeichert wird.
cli-data-invalida = Ungültiges Datum: Verwenden Sie JJJJ-MM-TT.
cli-diga-extratos = Geben Sie an, welche Kontoauszüge gelesen werden sollen (OFX- oder CSV-Dateien).
cli-arquivo-lido = { $caminho }: { $lancamentos } gelesen
cli-fatura-cartao = Kreditkartenabrechnung
cli-arquivo-periodo = vom { $de } bis { $ate }
cli-repetem = { $n ->
    [one] { $qtd } wiederkehrende Abbuchung
   *[other] { $qtd } wiederkehrende Abbuchungen
}
cli-confira = (bitte prüfen)
cli-uma-so = bisher nur eine Abbuchung
cli-vezes-proxima = { $vezes }; die nächste wird am { $data } erwartet
cli-subiu-de = gestiegen von { $valor }
cli-parou = bucht nicht mehr ab
cli-parcelados = Ratenkäufe:
cli-parcela = Rate { $parcela } von { $total }: { $valor } (noch { $falta } offen)
cli-subiu = { $nome } ist von { $de } auf { $para } gestiegen.
cli-apos = { $nome } hat nach der Kündigung { $vezes } abgebucht.
cli-resultado = Neu: { $novas }. Aktualisiert: { $atualizadas }. Zu prüfen: { $conferir }.
cli-simulacao = Simulation: Es wurde nichts gespeichert.
cli-nao-guardou = Die Liste konnte nicht gespeichert werden: { $erro }
cli-lista-vazia = Die Liste ist leer. Importieren Sie einen Kontoauszug oder fügen Sie ein Abo hinzu.
cli-proxima = nächste am { $data }
cli-teste-ate = Gratis-Testphase bis { $data }
cli-pausada = pausiert
cli-cancelada-em = gekündigt am { $data }
cli-total = Summe in { $moeda }: { $mes } pro Monat, { $ano } pro Jahr
cli-economia = Ersparnis durch Kündigungen: { $valor } pro Monat
cli-nada-avisar = Heute gibt es keine Hinweise.
cli-salvo = Gespeichert unter { $caminho }
cli-nao-salvou = Speichern nicht möglich: { $erro }
