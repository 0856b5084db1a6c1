# Lumora Subscriptions: Texte nur der Oberfläche (Deutsch).
# Die Oberfläche liest auch assinaturas.ftl (Kategorien, Zeiträume, Kündigungstipps, Hinweise und Briefe).

## Titelleiste
tb-aviso = Kein Bank-Passwort: Die Auszüge werden auf diesem Computer gelesen
tb-idioma = Sprache
tb-tema = Helles oder dunkles Design
tb-minimizar = Minimieren
tb-maximizar = Maximieren
tb-fechar = Schließen

## Menü
rail-titulo = Abos
nav-resumo = Übersicht
nav-resumo-sub = Was Sie zahlen
nav-lista = Liste
nav-lista-sub = Alle Ihre Abos
nav-importar = Auszug einlesen
nav-importar-sub = OFX oder CSV der Bank
nav-calendario = Kalender
nav-calendario-sub = Nächste Abbuchungen
nav-avisos = Hinweise
nav-avisos-sub = Tests und Verlängerungen
nav-cancelar = Kündigen
nav-cancelar-sub = Anleitungen und Briefe
rail-relatorio = Bericht und Tabelle
rail-versao = Version { $versao }

## Wann (in der Oberfläche, ohne Datum)
quando-em-n-dias = { $n ->
   *[other] in { $qtd } Tagen
}

## Kennzeichen
tag-teste-ate = Testphase bis { $data }
tag-apos = Nach Kündigung abgebucht
tag-dobro = Doppelt abgebucht
tag-subiu = Teurer geworden

## Fehler
erro-tela-nao-achada = Dieses Abo ist nicht mehr in der Liste.
erro-tela-disco = Die Liste konnte auf diesem Computer nicht gespeichert werden ({ $erro }).

## Erste Schritte
vazio-titulo = Beginnen Sie mit dem Kontoauszug
vazio-texto = Das Programm liest die OFX- oder CSV-Datei, die Sie bei Ihrer Bank herunterladen, und findet selbst, was sich jeden Monat oder jedes Jahr wiederholt. Ohne Bank-Passwort und ohne etwas ins Internet zu senden.
vazio-ler = Auszug einlesen
vazio-mao = Von Hand hinzufügen

## Übersicht
res-titulo-antes = Sie zahlen{ " " }
res-titulo-depois = { " " }pro Monat für Abos
res-lead = Das sind { $ano } pro Jahr für { $assinaturas }. Jahresabos sind auf 12 Monate verteilt.
res-somando = aktive und Testphasen zusammen
res-mais = plus { $valores }
res-se-nada-mudar = wenn sich nichts ändert
res-ativas = alle aktiv
res-em-teste = { $n ->
   *[other] { $qtd } in der Gratis-Testphase
}
res-economia = Ersparnis
res-economia-sub = { $n ->
    [one] pro Monat durch { $qtd } Kündigung
   *[other] pro Monat durch { $qtd } Kündigungen
}
res-vazio-titulo = Wie viel zahlen Sie für Abos?
res-vazio-lead = Laden Sie den Konto- oder Kartenauszug ein, und das Programm rechnet alles zusammen, was sich wiederholt.
res-atencao = Braucht Aufmerksamkeit
res-ver-avisos = Alle Hinweise ansehen
res-7-dias = In den nächsten 7 Tagen
res-nenhuma = Keine Abbuchungen in den nächsten 7 Tagen.
res-por-categoria = Nach Kategorie (pro Monat)
res-lista-com-erro = Ihre Aboliste konnte nicht gelesen werden und wird deshalb leer angezeigt. Eine unveränderte Kopie der Datei wurde hier abgelegt:

## Liste
lista-lead = Klicken Sie auf ein Abo, um es zu bearbeiten, zu pausieren oder zu kündigen.
lista-filtro = Liste filtern
filtro-todas = Alle
filtro-ativas = Aktiv
filtro-teste = Testphase
filtro-canceladas = Gekündigt und pausiert
lista-acrescentar = Hinzufügen
lista-nada = Keine Abos in diesem Filter.
lista-proxima = nächste Abbuchung { $quando }

## Bearbeiten
ed-titulo-nova = Neues Abo
ed-sub-nova = Geben Sie Namen und Betrag ein; alles andere ist optional.
ed-precos = Preis: { $precos }
ed-preco-desde = { $valor } seit { $data }
ed-vista = Letzte Abbuchung im Kontoauszug am { $data }.
ed-a-mao = Von Hand hinzugefügt.
ed-nome = Name
ed-nome-ex = Z. B. Netflix, Spotify, Fitnessstudio
ed-cobra = Zeitraum
ed-sit-teste = Gratis-Testphase
ed-sit-cancelada = Gekündigt
ed-teste-acaba = Testphase endet am
ed-cancelada-em = Gekündigt am
ed-como-paga = Zahlungsart
ed-como-paga-ex = Z. B. Visa mit Endziffern 1234, PayPal, Lastschrift (nie die vollständige Kartennummer)
ed-responsavel-ex = Z. B. Lena
ed-centro-ex = Z. B. Haushalt, Büro
ed-notas-ex = Z. B. Familientarif, geteilt mit Jonas
ed-onde-cancelar = Wo kündigen:
ed-erro-valor = Prüfen Sie den Betrag (z. B. { $exemplo }).
ed-tirar-da-lista = Aus der Liste entfernen
ed-tirar-pergunta = Aus der Liste entfernen? (Das kündigt nicht beim Anbieter.)
ed-tirar = Entfernen
ed-nao = Nein
ed-cancelar-esta = Dieses Abo kündigen
ed-salvar = Speichern

## Auszug einlesen
imp-titulo = Kontoauszug einlesen
imp-lead = Laden Sie den Konto- oder Kartenauszug in der App oder auf der Website Ihrer Bank als OFX oder CSV herunter und bringen Sie ihn hierher. Je mehr Monate, desto besser: Mit 3 bis 6 Monaten findet das Programm, was monatlich ist; mit mehr als einem Jahr auch, was jährlich ist.
imp-arraste = Ziehen Sie OFX- oder CSV-Dateien hierher
imp-lendo = Auszug wird gelesen…
imp-varios = Sie können mehrere auf einmal bringen: verschiedene Monate, Konto und Karte. Dieselbe Buchung in zwei Dateien zählt nur einmal.
imp-escolher = Dateien auswählen
imp-moeda-dica = Währung, wenn die Datei keine angibt
imp-onde-titulo = Wo es den Auszug gibt
imp-onde-texto = In der App der Bank: Umsätze › Exportieren (oder Teilen) › OFX oder CSV. Suchen Sie auf der Website der Bank eine Option wie „Als OFX/Money speichern“ oder „Excel/CSV“. Für die Karte: Kartenabrechnung › Exportieren.
imp-pdf-titulo = Nur ein PDF?
imp-pdf-texto = Ein PDF reicht nicht: Es ist ein Bild der Seite, ohne die Daten. Suchen Sie die Option OFX oder CSV; fast jede Bank hat sie, manchmal unter dem Namen Money oder Excel.
imp-nada-sai-titulo = Nichts verlässt den Computer
imp-nada-sai-texto = Die Datei wird auf diesem Computer gelesen und nicht aufbewahrt. Nur was Sie in die Liste übernehmen, bleibt.
imp-lidos = { $n ->
    [one] { $qtd } Buchung gelesen
   *[other] { $qtd } Buchungen gelesen
}
imp-lidos-periodo = { $n ->
    [one] { $qtd } Buchung gelesen, vom { $de } bis { $ate }
   *[other] { $qtd } Buchungen gelesen, vom { $de } bis { $ate }
}
imp-atualizadas = { $n ->
    [one] { $qtd } Abo der Liste mit den Abbuchungen aus dem Auszug aktualisiert.
   *[other] { $qtd } Abos der Liste mit den Abbuchungen aus dem Auszug aktualisiert.
}
imp-subiu = { $nome } ist von { $de } auf { $para } gestiegen.
imp-apos = { $n ->
    [one] { $nome } hat nach der Kündigung einmal abgebucht: siehe Hinweise.
   *[other] { $nome } hat nach der Kündigung { $qtd }-mal abgebucht: siehe Hinweise.
}
imp-guardadas = { $n ->
    [one] { $qtd } Abo in die Liste übernommen.
   *[other] { $qtd } Abos in die Liste übernommen.
}
imp-ver-resumo = Zur Übersicht
imp-achei = { $n ->
    [one] { $qtd } wiederkehrende Abbuchung gefunden
   *[other] { $qtd } wiederkehrende Abbuchungen gefunden
}
imp-marque = Haken Sie an, was Sie behalten möchten. Haushaltskosten und Überweisungen an Personen erscheinen auch: Markieren Sie sie mit „Kein Abo“, dann kommen sie nicht wieder.
imp-nada-novo = Keine neuen wiederkehrenden Abbuchungen in diesen Auszügen.
conf-alta = Sehr sicher
conf-media = Bitte prüfen
conf-baixa = Nur eine Abbuchung
imp-periodo-a-confirmar = Zeitraum unsicher
imp-subiu-de = Vorher { $valor }
imp-parou = Bucht nicht mehr ab
imp-ultima = zuletzt am { $data }
imp-proxima-por-volta = nächste etwa am { $data }
imp-nao-e = Kein Abo
imp-guardar = { $assinaturas } übernehmen
imp-guardar-escolhas = Auswahl speichern
imp-depois = Sie können später alles in der Liste ändern.
imp-parcelados = Ratenkäufe
imp-parcelados-sub = Das sind keine Abos: Sie enden von selbst mit der letzten Rate.
imp-parcela = Rate { $parcela } von { $total } am { $data }
imp-faltam = noch { $valor } offen
dlg-extratos = Kontoauszüge auswählen (OFX oder CSV)
dlg-filtro-extratos = Kontoauszüge
dlg-filtro-todos = Alle Dateien

## Kalender
cal-titulo = Was abgebucht wird
cal-lead = Die erwarteten Abbuchungen der nächsten 60 Tage, Tag für Tag, geschätzt nach den Terminen früherer Abbuchungen.
cal-proximos = { $n ->
   *[other] Nächste { $qtd } Tage
}
cal-cobrancas = Abbuchungen
cal-nada = Keine Abbuchungen in den nächsten 60 Tagen erwartet.
cal-fim-teste = Ende der Gratis-Testphase: erste Abbuchung
cal-teste-acaba = Test endet

## Hinweise
av-titulo = Hinweise für heute
av-lead = Endende Gratis-Testphasen, Jahresverlängerungen, Preiserhöhungen und Abbuchungen nach einer Kündigung.
av-nada = Heute gibt es keine Hinweise.
av-como-cancelar = So kündigen Sie
av-editar = Bearbeiten
av-mudar-ativa = Auf Aktiv setzen
av-como = Einstellungen für Hinweise
av-antecedencia = Vorlauf
av-antecedencia-sub = Jahres- und Halbjahresabos melden sich 30 Tage vorher, das Ende einer Gratis-Testphase 3 Tage vorher.
av-dias-antes = { $n ->
    [one] { $qtd } Tag vorher
   *[other] { $qtd } Tage vorher
}
av-ao-ligar = Beim Start des Computers erinnern
av-ao-ligar-sub = Bei der Anmeldung an Windows prüft das Programm die Liste und öffnet sich nur, wenn es etwas zu melden gibt (einmal am Tag). Es läuft nicht ständig im Hintergrund.

## Kündigen
canc-titulo = Ein Abo kündigen
canc-lead = Sehen Sie, wo Sie kündigen, tragen Sie das Datum ein und fordern Sie bei späteren Abbuchungen mit einem fertigen Brief eine Erstattung.
canc-vazia = Noch keine Abos in der Liste.
canc-onde = Wo Sie { $nome } kündigen
canc-onde-generico = Suchen Sie auf der Website oder in der App des Dienstes unter Konto, Abo oder Tarif. Wenn Sie über das Handy abgeschlossen haben, wird meist im Store gekündigt (App Store oder Google Play). Die App zu löschen kündigt nicht.
canc-site-oficial = Offizielle Website öffnen
canc-ja-cancelou = Schon gekündigt?
canc-ja-cancelou-sub = Tragen Sie das Datum ein: Das Abo fällt aus den Summen, und wenn im nächsten Auszug danach noch eine Abbuchung auftaucht, bekommen Sie einen Hinweis.
canc-marcar = Als gekündigt markieren
canc-cancelada-em = Gekündigt am { $data }.
canc-cobrou-depois = { $n ->
    [one] Danach wurde noch einmal abgebucht: Fordern Sie eine Erstattung.
   *[other] Danach wurde { $qtd }-mal abgebucht: Fordern Sie eine Erstattung.
}
canc-nenhuma-depois = Seitdem keine Abbuchung.
canc-escrever-titulo = Einen Brief schreiben
carta-tipo-cancelamento = Kündigung einreichen
carta-tipo-cancelamento-sub = An den Anbieter, per Chat, E-Mail oder Formular.
carta-tipo-estorno = Erstattung fordern
carta-tipo-estorno-sub = An den Anbieter: Abbuchung nach der Kündigung oder doppelt.
carta-tipo-contestacao = Kartenzahlung widersprechen
carta-tipo-contestacao-sub = An die Bank, wenn der Anbieter nicht hilft.
canc-seu-nome = Ihr Name
canc-conta = E-Mail oder Login des Kontos
canc-protocolo = Vorgangsnummer (falls vorhanden)
canc-cartao = Bank und letzte Ziffern der Karte
canc-idioma = Sprache des Briefs
canc-escrever = Brief schreiben
canc-escrever-de-novo = Neu schreiben
canc-copiar = Kopieren
canc-copiado = Kopiert
canc-nao-copiou = Kopieren nicht möglich. Markieren Sie den Text und drücken Sie Strg+C.
canc-modelo = Dies ist eine Vorlage: Prüfen Sie die Angaben und passen Sie den Text vor dem Senden an.

## Bericht
relp-sub = Der Bericht öffnet sich im Browser zum Drucken oder Speichern als PDF: die Liste, die Summen nach Kategorie und die nächsten 30 Tage. Die Tabelle (CSV) öffnet sich in Excel, für die Buchhaltung oder zum Aufteilen der Haushaltskosten.
relp-empresa = Firma oder Kanzlei (optional)
relp-empresa-ex = Z. B. Muster Steuerberatung GmbH
relp-feito-por = Erstellt von (optional)
relp-feito-por-ex = Z. B. Julia Schneider
relp-salvo = Als { $arquivo } gespeichert und geöffnet. Für ein PDF drucken Sie die Datei und wählen „Als PDF speichern“.
relp-pasta = Berichtsordner öffnen
relp-planilha = Tabelle (CSV)
relp-relatorio = Bericht

## Beispieldaten
ex-nome = Thomas Becker
ex-email = thomas@beispiel.de
ex-cartao = Visa mit Endziffern 1234
