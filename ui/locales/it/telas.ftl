# Lumora Subscriptions: frasi solo delle schermate (italiano).
# Le schermate leggono anche assinaturas.ftl (categorie, periodicità, consigli su dove disdire, avvisi e lettere).

## Barra del titolo
tb-aviso = Nessuna password della banca: gli estratti conto vengono letti su questo computer
tb-idioma = Lingua
tb-tema = Tema chiaro o scuro
tb-minimizar = Riduci a icona
tb-maximizar = Ingrandisci
tb-fechar = Chiudi

## Menu
rail-titulo = Abbonamenti
nav-resumo = Riepilogo
nav-resumo-sub = Quanto paghi
nav-lista = Elenco
nav-lista-sub = Tutti i tuoi abbonamenti
nav-importar = Leggi estratto
nav-importar-sub = OFX o CSV della banca
nav-calendario = Calendario
nav-calendario-sub = Prossimi addebiti
nav-avisos = Avvisi
nav-avisos-sub = Prove e rinnovi
nav-cancelar = Annulla
nav-cancelar-sub = Dove disdire e lettere
rail-relatorio = Report e foglio di calcolo
rail-versao = versione { $versao }

## Quando (nelle schermate, senza la data)
quando-em-n-dias = { $n ->
   *[other] tra { $qtd } giorni
}

## Etichette
tag-teste-ate = Prova fino al { $data }
tag-apos = Addebito dopo l’annullamento
tag-dobro = Addebito doppio
tag-subiu = Prezzo aumentato

## Errori
erro-tela-nao-achada = Questo abbonamento non è più nell’elenco.
erro-tela-disco = Impossibile salvare l’elenco su questo computer ({ $erro }).

## Per iniziare
vazio-titulo = Inizia dall’estratto conto
vazio-texto = Il programma legge il file OFX o CSV che scarichi dalla banca e trova da solo ciò che si ripete ogni mese o ogni anno. Senza password della banca e senza inviare nulla su internet.
vazio-ler = Leggi un estratto conto
vazio-mao = Aggiungi a mano

## Riepilogo
res-titulo-antes = Paghi{ " " }
res-titulo-depois = { " " }al mese di abbonamenti
res-lead = Sono { $ano } all’anno per { $assinaturas }. Quelli annuali sono ripartiti su 12 mesi.
res-somando = attivi e in prova sommati
res-mais = più { $valores }
res-se-nada-mudar = se non cambia nulla
res-ativas = tutti attivi
res-em-teste = { $n ->
   *[other] { $qtd } in prova gratuita
}
res-economia = Risparmio
res-economia-sub = { $n ->
    [one] al mese con { $qtd } annullamento
   *[other] al mese con { $qtd } annullamenti
}
res-vazio-titulo = Quanto paghi di abbonamenti?
res-vazio-lead = Porta qui l’estratto del conto o della carta e il programma somma tutto ciò che si ripete.
res-atencao = Da tenere d’occhio
res-ver-avisos = Vedi tutti gli avvisi
res-7-dias = Nei prossimi 7 giorni
res-nenhuma = Nessun addebito nei prossimi 7 giorni.
res-por-categoria = Per categoria (al mese)
res-lista-com-erro = Non è stato possibile leggere il tuo elenco di abbonamenti, per questo appare vuoto. Una copia del file, così com’era, è stata salvata in:

## Elenco
lista-lead = Fai clic su un abbonamento per modificarlo, metterlo in pausa o annullarlo.
lista-filtro = Filtra l’elenco
filtro-todas = Tutti
filtro-ativas = Attivi
filtro-teste = In prova
filtro-canceladas = Annullati e in pausa
lista-acrescentar = Aggiungi
lista-nada = Nessun abbonamento in questo filtro.
lista-proxima = prossimo addebito { $quando }

## Modifica
ed-titulo-nova = Nuovo abbonamento
ed-sub-nova = Inserisci il nome e l’importo; il resto è facoltativo.
ed-precos = Prezzo: { $precos }
ed-preco-desde = { $valor } dal { $data }
ed-vista = Ultimo addebito visto nell’estratto conto il { $data }.
ed-a-mao = Aggiunto a mano.
ed-nome = Nome
ed-nome-ex = Es. Netflix, Spotify, palestra
ed-cobra = Periodicità
ed-sit-teste = Prova gratuita
ed-sit-cancelada = Annullato
ed-teste-acaba = La prova finisce il
ed-cancelada-em = Annullato il
ed-como-paga = Come paghi
ed-como-paga-ex = Es. Visa che termina con 1234, PayPal, addebito diretto (mai il numero completo della carta)
ed-responsavel-ex = Es. Giulia
ed-centro-ex = Es. Casa, Ufficio
ed-notas-ex = Es. piano famiglia, diviso con Marco
ed-onde-cancelar = Dove disdire:
ed-erro-valor = Controlla l’importo (es. { $exemplo }).
ed-tirar-da-lista = Togli dall’elenco
ed-tirar-pergunta = Togliere dall’elenco? (Non lo annulla presso il servizio.)
ed-tirar = Togli
ed-nao = No
ed-cancelar-esta = Annulla questo abbonamento
ed-salvar = Salva

## Leggi estratto
imp-titulo = Leggi l’estratto conto
imp-lead = Scarica l’estratto del conto o della carta dall’app o dal sito della banca, in formato OFX o CSV, e portalo qui. Più mesi ci sono, meglio è: con 3-6 mesi il programma trova ciò che è mensile; con più di un anno, anche ciò che è annuale.
imp-arraste = Trascina qui i file OFX o CSV
imp-lendo = Lettura dell’estratto conto…
imp-varios = Puoi portarne diversi insieme: mesi diversi, conto e carta. Lo stesso movimento in due file conta una volta sola.
imp-escolher = Scegli i file
imp-moeda-dica = Valuta se il file non la indica
imp-onde-titulo = Dove scaricare l’estratto
imp-onde-texto = Nell’app della banca: Movimenti › Esporta (o Condividi) › OFX o CSV. Sul sito della banca, cerca un’opzione come "Scarica in OFX/Money" o "Excel/CSV". Per la carta: Estratto conto carta › Esporta.
imp-pdf-titulo = Hai solo il PDF?
imp-pdf-texto = Il PDF non va bene: è un’immagine della pagina, senza i dati. Cerca l’opzione OFX o CSV; quasi tutte le banche ce l’hanno, a volte con il nome Money o Excel.
imp-nada-sai-titulo = Nulla esce dal computer
imp-nada-sai-texto = Il file viene letto su questo computer e non viene conservato. Resta solo ciò che scegli di mettere nell’elenco.
imp-lidos = { $n ->
    [one] { $qtd } movimento letto
   *[other] { $qtd } movimenti letti
}
imp-lidos-periodo = { $n ->
    [one] { $qtd } movimento letto, dal { $de } al { $ate }
   *[other] { $qtd } movimenti letti, dal { $de } al { $ate }
}
imp-atualizadas = { $n ->
    [one] { $qtd } abbonamento dell’elenco aggiornato con gli addebiti dell’estratto conto.
   *[other] { $qtd } abbonamenti dell’elenco aggiornati con gli addebiti dell’estratto conto.
}
imp-subiu = { $nome } è passato da { $de } a { $para }.
imp-apos = { $n ->
    [one] { $nome } ha addebitato una volta dopo l’annullamento: vedi Avvisi.
   *[other] { $nome } ha addebitato { $qtd } volte dopo l’annullamento: vedi Avvisi.
}
imp-guardadas = { $n ->
    [one] { $qtd } abbonamento salvato nell’elenco.
   *[other] { $qtd } abbonamenti salvati nell’elenco.
}
imp-ver-resumo = Vedi il riepilogo
imp-achei = { $n ->
    [one] Ho trovato { $qtd } addebito che si ripete
   *[other] Ho trovato { $qtd } addebiti che si ripetono
}
imp-marque = Seleziona ciò che vuoi tenere. Compaiono anche spese di casa e pagamenti a persone: segnali come "Non è un abbonamento" e non torneranno.
imp-nada-novo = Nessun nuovo addebito ricorrente in questi estratti conto.
conf-alta = Molto probabile
conf-media = Da controllare
conf-baixa = Un solo addebito
imp-periodo-a-confirmar = Periodicità da confermare
imp-subiu-de = Prima { $valor }
imp-parou = Non addebita più
imp-ultima = ultimo il { $data }
imp-proxima-por-volta = prossimo verso il { $data }
imp-nao-e = Non è un abbonamento
imp-guardar = Salva { $assinaturas }
imp-guardar-escolhas = Salva le scelte
imp-depois = Puoi cambiare tutto in seguito nell’Elenco.
imp-parcelados = Acquisti a rate
imp-parcelados-sub = Non sono abbonamenti: finiscono da soli con l’ultima rata.
imp-parcela = rata { $parcela } di { $total } il { $data }
imp-faltam = mancano { $valor }
dlg-extratos = Scegli gli estratti conto (OFX o CSV)
dlg-filtro-extratos = Estratti conto
dlg-filtro-todos = Tutti i file

## Calendario
cal-titulo = Cosa verrà addebitato
cal-lead = Gli addebiti previsti nei prossimi 60 giorni, giorno per giorno, in base alle date degli addebiti precedenti.
cal-proximos = { $n ->
   *[other] Prossimi { $qtd } giorni
}
cal-cobrancas = Addebiti
cal-nada = Nessun addebito previsto nei prossimi 60 giorni.
cal-fim-teste = fine della prova gratuita: primo addebito
cal-teste-acaba = Fine prova

## Avvisi
av-titulo = Avvisi di oggi
av-lead = Prove gratuite in scadenza, rinnovi annuali, aumenti di prezzo e addebiti dopo l’annullamento.
av-nada = Nessun avviso per oggi.
av-como-cancelar = Come disdire
av-editar = Modifica
av-mudar-ativa = Imposta come Attivo
av-como = Come avvisarti
av-antecedencia = Preavviso
av-antecedencia-sub = Gli abbonamenti annuali e semestrali avvisano 30 giorni prima, la fine della prova gratuita 3 giorni prima.
av-dias-antes = { $n ->
    [one] { $qtd } giorno prima
   *[other] { $qtd } giorni prima
}
av-ao-ligar = Avvisa all’avvio del computer
av-ao-ligar-sub = All’accesso a Windows, il programma controlla l’elenco e si apre solo se c’è qualcosa da segnalare (una volta al giorno). Non resta sempre in esecuzione.

## Annulla
canc-titulo = Annulla un abbonamento
canc-lead = Scopri dove disdire, segna la data e, se ti addebitano ancora, chiedi il rimborso con una lettera pronta.
canc-vazia = Non ci sono ancora abbonamenti nell’elenco.
canc-onde = Dove disdire { $nome }
canc-onde-generico = Cerca sul sito o nell’app del servizio: Account, Abbonamento o Piano. Se ti sei abbonato dal telefono, di solito si disdice nello store (App Store o Google Play). Eliminare l’app non annulla l’abbonamento.
canc-site-oficial = Apri il sito ufficiale
canc-ja-cancelou = Già annullato?
canc-ja-cancelou-sub = Indica la data della disdetta: esce dai totali e, se nel prossimo estratto conto compare un addebito successivo, ricevi un avviso.
canc-marcar = Segna come annullato
canc-cancelada-em = Annullato il { $data }.
canc-cobrou-depois = { $n ->
    [one] Dopo ha addebitato { $qtd } volta: chiedi il rimborso.
   *[other] Dopo ha addebitato { $qtd } volte: chiedi il rimborso.
}
canc-nenhuma-depois = Nessun addebito da allora.
canc-escrever-titulo = Scrivi una lettera
carta-tipo-cancelamento = Chiedere la disdetta
carta-tipo-cancelamento-sub = Al servizio, tramite chat, e-mail o modulo.
carta-tipo-estorno = Chiedere il rimborso
carta-tipo-estorno-sub = Al servizio: addebito dopo l’annullamento o doppio.
carta-tipo-contestacao = Contestare l’addebito
carta-tipo-contestacao-sub = Alla banca, quando il servizio non risolve.
canc-seu-nome = Il tuo nome
canc-conta = E-mail o nome utente dell’account
canc-protocolo = Numero di pratica (se ce l’hai)
canc-cartao = Banca e ultime cifre della carta
canc-idioma = Lingua della lettera
canc-escrever = Scrivi la lettera
canc-escrever-de-novo = Riscrivi
canc-copiar = Copia
canc-copiado = Copiato
canc-nao-copiou = Impossibile copiare. Seleziona il testo e usa Ctrl+C.
canc-modelo = È un modello: controlla i dati e adatta il testo prima di inviarlo.

## Report
relp-sub = Il report si apre nel browser per stamparlo o salvarlo in PDF: l’elenco, i totali per categoria e i prossimi 30 giorni. Il foglio di calcolo (CSV) si apre in Excel, per la contabilità o per dividere le spese di casa.
relp-empresa = Azienda o studio (facoltativo)
relp-empresa-ex = Es. Studio Contabile Esempio
relp-feito-por = A cura di (facoltativo)
relp-feito-por-ex = Es. Chiara Bianchi
relp-salvo = Salvato come { $arquivo } e aperto. Per averlo in PDF, stampalo e scegli "Salva come PDF".
relp-pasta = Apri la cartella dei report
relp-planilha = Foglio di calcolo (CSV)
relp-relatorio = Report

## Dati di esempio
ex-nome = Luca Ferrari
ex-email = luca@esempio.it
ex-cartao = Visa che termina con 1234
