### Lumora Subscriptions: frasi del motore e della riga di comando, in italiano.
### Anche le schermate leggono questo file; una frase che manca qui compare in portoghese brasiliano.

## Quantità (plurale: $n è il numero; $qtd, il numero scritto nella lingua)

un-cobrancas = { $n ->
    [one] { $qtd } addebito
   *[other] { $qtd } addebiti
}
un-assinaturas = { $n ->
    [one] { $qtd } abbonamento
   *[other] { $qtd } abbonamenti
}
un-dias = { $n ->
    [one] { $qtd } giorno
   *[other] { $qtd } giorni
}
un-vezes = { $n ->
    [one] { $qtd } volta
   *[other] { $qtd } volte
}
un-lancamentos = { $n ->
    [one] { $qtd } movimento
   *[other] { $qtd } movimenti
}

## Quando

quando-hoje = oggi
quando-amanha = domani
quando-em-dias = { $n ->
    [one] tra { $qtd } giorno ({ $data })
   *[other] tra { $qtd } giorni ({ $data })
}
quando-em = il { $data }

## Periodicità

periodo-semanal = a settimana
periodo-mensal = al mese
periodo-bimestral = ogni 2 mesi
periodo-trimestral = ogni 3 mesi
periodo-semestral = ogni 6 mesi
periodo-anual = all’anno

## Categorie

cat-video = Film e serie TV
cat-musica = Musica e audio
cat-jogos = Videogiochi
cat-nuvem = Archiviazione cloud
cat-software = Programmi e strumenti
cat-seguranca = Antivirus e sicurezza
cat-noticias = Giornali e riviste
cat-leitura = Libri
cat-saude = Palestra e salute
cat-delivery = Consegne a domicilio e spesa
cat-transporte = Trasporti e pedaggi
cat-compras = Club di acquisto
cat-educacao = Corsi e lingue
cat-relacionamento = Incontri
cat-lojas = Store di app
cat-banco = Commissioni di banca e carta
cat-outros = Altro

## Stato

sit-ativa = Attivo
sit-teste-ate = Prova gratuita fino al { $data }
sit-pausada = In pausa
sit-cancelada-em = Annullato il { $data }

## Avvisi

alerta-apos-titulo = { $nome } ha addebitato dopo l’annullamento
alerta-apos-texto = Hai annullato il { $data } e l’estratto conto mostra { $n ->
    [one] { $qtd } addebito successivo
   *[other] { $qtd } addebiti successivi
}, per un totale di { $total }. Chiedi il rimborso al servizio e, se non risolve, contesta gli addebiti presso la banca o l’emittente della carta. La lettera è già pronta in Annulla.
alerta-teste-acabando-titulo = La prova gratuita di { $nome } finisce { $quando }
alerta-teste-acabando-texto = Dopo diventa un addebito di { $valor } { $periodo }. Se non vuoi continuare, annulla prima. Annullando l’ultimo giorno di solito mantieni l’accesso fino alla fine della prova.
alerta-teste-acabou-titulo = La prova gratuita di { $nome } è finita
alerta-teste-acabou-texto = È finita il { $data }: da ora in poi è un addebito di { $valor } { $periodo }. Se lo usi ancora, impostalo come Attivo; altrimenti annullalo.
alerta-dobro-titulo = { $nome } ha addebitato due volte
alerta-dobro-texto = Il { $data } è comparso un secondo addebito di { $valor } a pochi giorni dall’altro. Possono essere due account, un cambio di piano o un errore: controlla e, se è un errore, chiedi il rimborso.
alerta-aumento-titulo = { $nome } è aumentato del { $pct }
alerta-aumento-texto = È passato da { $de } a { $para } { $periodo } il { $data }: sono { $ano } in più all’anno. Conviene vedere se esiste un piano più economico o se ne vale ancora la pena.
alerta-renova-titulo = { $nome } si rinnova { $quando }
alerta-renova-texto = Rinnovo di { $valor } ({ $periodo }). Gli abbonamenti lunghi si rinnovano da soli, spesso a prezzo pieno: se non vuoi continuare, annulla prima; se vuoi continuare, guarda se c’è uno sconto sul rinnovo.
alerta-cobra-titulo = { $nome } addebita { $quando }
alerta-cobra-texto = { $valor } su { $pagamento }
alerta-sobreposicao-titulo = { $n ->
   *[other] { $qtd } abbonamenti di { $categoria }
}
alerta-sobreposicao-texto = { $nomes }: { $valor } al mese in tutto. Puoi alternarli: abbonarti a uno, guardare quello che ti interessa e cambiare il mese dopo.
alerta-incluso-titulo = { $base } e { $extras }
alerta-mesmo-titulo = { $nome } compare { $n ->
   *[other] { $qtd } volte
}
alerta-mesmo-texto = Può essere un vecchio account dimenticato, oppure lo stesso servizio sottoscritto sul sito e nello store del telefono. Se è così, annullane uno.

## Servizio già incluso in un altro

incluso-youtube = YouTube Premium include già YouTube Music: forse non ti serve un altro servizio musicale.
incluso-microsoft = Microsoft 365 include già 1 TB su OneDrive: forse non ti serve un altro spazio di archiviazione cloud.
incluso-primevideo = Amazon Prime include già una parte di Amazon Music; controlla se Unlimited ti serve ancora.

## Nomi che spiegano l’addebito (gli altri servizi mantengono il nome del marchio)

servico-apple = Apple (iCloud, Music, TV+ o un’app)
servico-googleplay = Google Play (app Android)
servico-hotmart = Hotmart (corso o club)
servico-anuidade = Canone annuale della carta
servico-tarifa = Pacchetto di commissioni della banca

## Dove e come annullare ogni servizio del catalogo

dica-netflix = Sul sito o nell’app: Account › Abbonamento › Annulla abbonamento. Resta attivo fino alla fine del periodo già pagato.
dica-disney = Dal browser: profilo › Account › Abbonamento › Annulla. Se ti sei abbonato tramite App Store, Google Play o un operatore, l’annullamento si fa lì.
dica-max = Su hbomax.com: profilo › Abbonamento › Gestisci › Annulla. Se fa parte di un pacchetto dell’operatore, annulla con l’operatore.
dica-primevideo = Su Amazon: Account › Gestisci la tua iscrizione Prime › Termina l’iscrizione. Puoi scegliere di terminarla alla fine del periodo.
dica-globoplay = Su minhaconta.globo.com › Assinaturas › Cancelar. Se ti sei abbonato tramite App Store, Google Play o TV via cavo, si annulla lì.
dica-paramount = Sul sito: Account › Annulla abbonamento. Se viene da un partner (operatore, Amazon), annulla tramite il partner.
dica-crunchyroll = Sul sito: profilo › Abbonamento › Annulla.
dica-youtube = Su YouTube: foto del profilo › Acquisti e abbonamenti › Gestisci › Disattiva. Include YouTube Music.
dica-twitch = Su Twitch: profilo › Abbonamenti › scegli il canale › Non rinnovare.
dica-spotify = Dal browser, su spotify.com: Account › Gestisci il tuo piano › Annulla Premium.
dica-deezer = Dal browser: Impostazioni dell’account › Gestisci il mio abbonamento › Annulla.
dica-amazonmusic = Su Amazon: Account › Abbonamenti › Amazon Music Unlimited › Annulla.
dica-audible = Sul sito di Audible: Account › Dettagli dell’account › Annulla abbonamento. Usa prima i crediti.
dica-kindle = Su Amazon: Account › Abbonamenti › Kindle Unlimited › Annulla.
dica-apple = Addebito di Apple: può essere iCloud+, Apple Music, Apple TV+ o l’abbonamento a un’app acquistata su iPhone. Per vedere quale e annullarlo: su iPhone, Impostazioni › il tuo nome › Abbonamenti; dal computer, apps.apple.com/account/subscriptions.
dica-googleplay = Addebito di Google Play: è l’abbonamento a un’app del telefono Android. Per vedere quale e annullarlo: Play Store › foto del profilo › Pagamenti e abbonamenti › Abbonamenti, oppure play.google.com/store/account/subscriptions.
dica-googleone = Su one.google.com › Impostazioni › Annulla abbonamento. Prima controlla che quello che hai salvato stia nei 15 GB gratuiti.
dica-dropbox = Dal browser: foto del profilo › Impostazioni › Piano › Annulla piano.
dica-microsoft = Su account.microsoft.com/services: Gestisci › Annulla abbonamento (o disattiva la fatturazione ricorrente). Include 1 TB su OneDrive.
dica-xbox = Su account.microsoft.com/services: Game Pass › Gestisci › Annulla abbonamento.
dica-playstation = Sulla console o sul sito: Impostazioni account › Gestione abbonamenti › Disattiva il rinnovo automatico.
dica-nintendo = Su accounts.nintendo.com › Negozio › Impostazioni del rinnovo automatico.
dica-adobe = Su account.adobe.com › Piani › Gestisci piano › Annulla. Attenzione: il piano annuale con pagamento mensile può prevedere una penale se annullato prima della fine dell’anno.
dica-canva = In Canva: Impostazioni › Fatturazione e piani › Annulla abbonamento.
dica-chatgpt = In ChatGPT: profilo › Impostazioni › Account › Gestisci › Annulla il piano.
dica-github = Su github.com › Settings › Billing and plans › annulla o riduci il piano.
dica-notion = In Notion: Impostazioni › Fatturazione › passa al piano gratuito.
dica-zoom = Su zoom.us › Account › Fatturazione › Annulla abbonamento.
dica-linkedin = Su LinkedIn: Tu › Accedi ai miei vantaggi Premium › Gestisci abbonamento › Annulla.
dica-norton = Su my.norton.com › I miei abbonamenti › disattiva il rinnovo automatico. Gli antivirus spesso si rinnovano da soli a un prezzo più alto di quello d’acquisto.
dica-mcafee = Su mcafee.com › Il mio account › Abbonamenti › disattiva il rinnovo automatico.
dica-kaspersky = Su my.kaspersky.com › Abbonamenti › disattiva il rinnovo automatico.
dica-smartfit = Nell’app o sul sito di Smart Fit, nell’area riservata; controlla nel contratto il preavviso e le regole del piano annuale.
dica-wellhub = Nell’app: Profilo › Il mio piano › Annulla piano. Se lo sconto viene dall’azienda, possono valere regole proprie.
dica-totalpass = Nell’app di TotalPass: Perfil › Plano › Cancelar.
dica-strava = Dal browser: Impostazioni › Il mio account › Gestisci abbonamento.
dica-ifood = Nell’app di iFood: Perfil › Clube iFood › Cancelar assinatura.
dica-rappi = Nell’app di Rappi: Perfil › Rappi Prime › Cancelar.
dica-uberone = Nell’app di Uber: Account › Uber One › Gestisci abbonamento › Annulla.
dica-meli = Su Mercado Livre: Meu perfil › Assinaturas › Meli+ › Cancelar.
dica-semparar = Nell’app o tramite il servizio clienti di Sem Parar; restituisci il dispositivo (tag) se il contratto lo prevede.
dica-veloe = Nell’app o tramite il servizio clienti di Veloe.
dica-conectcar = Nell’app o tramite il servizio clienti di ConectCar.
dica-duolingo = Se ti sei abbonato dal telefono, annulla nello store (App Store o Google Play); dal sito, in Impostazioni › Super Duolingo.
dica-hotmart = Su consumer.hotmart.com › I miei acquisti › Abbonamenti › Annulla. L’assistenza è a cura dell’autore del corso.
dica-tinder = Se ti sei abbonato dal telefono, annulla nello store (App Store o Google Play). Eliminare l’app non annulla l’abbonamento.
dica-bumble = Se ti sei abbonato dal telefono, annulla nello store (App Store o Google Play). Eliminare l’app non annulla l’abbonamento.
dica-patreon = Su patreon.com › Impostazioni › Abbonamenti › Modifica › Annulla.
dica-nytimes = Su myaccount.nytimes.com › Abbonamento › Annulla (in alcuni paesi solo via chat).
dica-folha = Tramite l’assistenza abbonati; la legge brasiliana impone che si possa disdire con lo stesso canale usato per abbonarsi.
dica-estadao = Tramite l’assistenza abbonati; la legge brasiliana impone che si possa disdire con lo stesso canale usato per abbonarsi.
dica-anuidade = Chiama la banca o usa l’app e chiedi l’esenzione dal canone annuale o il passaggio a una carta senza canone. Molte banche fanno uno sconto a chi lo chiede.
dica-tarifa = Chiedi alla banca un conto di base senza commissioni (le banche sono spesso tenute a offrirlo) o un pacchetto più piccolo. Puoi farlo dall’app o in filiale.

## Errori

erro-nao-achada = Abbonamento non trovato.
erro-guardar-lista = Impossibile salvare l’elenco ({ $erro }).
erro-sem-nome = Dai un nome all’abbonamento.
erro-valor = Controlla l’importo.
erro-moeda = Controlla la valuta.
erro-dia = Il giorno di addebito va da 1 a 31.
erro-formato-pdf = File PDF: esporta l’estratto conto in OFX o CSV dall’app o dal sito della banca.
erro-formato-xlsx = File di Excel (.xlsx): esporta l’estratto conto in OFX o CSV dall’app o dal sito della banca.
erro-formato-xls = File di Excel vecchio formato (.xls): esporta l’estratto conto in OFX o CSV dall’app o dal sito della banca.
erro-formato-imagem = File immagine: esporta l’estratto conto in OFX o CSV dall’app o dal sito della banca.
erro-sem-lancamentos = Nessun movimento (data, descrizione e importo) trovato in questo file.
erro-vazio = Il file è vuoto.
erro-grande-demais = File troppo grande per essere un estratto conto.
erro-abrir = Impossibile aprire il file ({ $erro }).
erro-so-windows = Solo su Windows.
erro-tarefa-criar = Windows non ha creato l’attività: { $erro }
erro-tarefa-apagar = Windows non ha eliminato l’attività: { $erro }
erro-endereco = Indirizzo non consentito.
erro-janela-parou = La finestra di Lumora Subscriptions ha smesso di funzionare più volte di seguito, quindi il programma verrà chiuso. Il tuo elenco resta com’era all’ultimo salvataggio. Se succede di nuovo, chiudi altri programmi per liberare memoria e riapri Lumora Subscriptions.

## Lettere (la lingua della lettera può essere diversa da quella delle schermate)

carta-lacuna-conta = [e-mail o nome utente dell’account]
carta-lacuna-nome = [il tuo nome]
carta-lacuna-cartao = [banca e ultime cifre della carta]
carta-lacuna-lista = - [data]: [importo] ([descrizione nell’estratto conto])
carta-lacuna-total = [totale]
carta-protocolo = (pratica n. { $protocolo })
carta-cancelamento-assunto = Disdetta dell’abbonamento { $servico }
carta-cancelamento-texto =
    Gentile team { $servico },

    Con la presente chiedo la disdetta del mio abbonamento { $servico }, relativo all’account { $conta }, con effetto da oggi, { $hoje }.

    Chiedo inoltre:
    1. la conferma scritta della disdetta, con un numero di pratica;
    2. che non venga effettuato alcun nuovo addebito a partire da questa data;
    3. il rimborso proporzionale del periodo già pagato e non utilizzato, se le condizioni o la legge lo consentono.

    Cordiali saluti,
    { $nome }
carta-estorno-assunto = Richiesta di rimborso: addebito non dovuto di { $servico }
carta-estorno-cancelei = Ho disdetto l’abbonamento il { $data }{ $protocolo }.
carta-estorno-texto =
    Gentile team { $servico },

    { $cancelou }L’account { $conta } ha ricevuto gli addebiti seguenti, che ritengo non dovuti:

    { $lista }

    Totale: { $total }.

    Chiedo il rimborso di tale importo sullo stesso metodo di pagamento ({ $cartao }), la conferma scritta con un numero di pratica e che non vengano effettuati nuovi addebiti.

    In assenza di risposta entro 5 giorni lavorativi, contesterò gli addebiti presso la banca che ha emesso la carta.

    Cordiali saluti,
    { $nome }
carta-contestacao-assunto = Contestazione di addebiti sulla carta: { $servico }
carta-contestacao-cancelada = L’abbonamento è stato disdetto il { $data }{ $protocolo }, prima di questi addebiti.
carta-contestacao-texto =
    Gentili Signori,

    Desidero contestare gli addebiti seguenti, effettuati sulla mia carta { $cartao } dall’esercente { $servico }:

    { $lista }

    Totale: { $total }.

    { $cancelou }Ho già chiesto il rimborso direttamente all’esercente, senza esito. Chiedo l’apertura della contestazione, il rimborso dell’importo e il blocco di nuovi addebiti ricorrenti di questo esercente sulla mia carta.

    Posso inviare la prova della disdetta e le conversazioni con l’assistenza clienti.

    Cordiali saluti,
    { $nome }

## Report e foglio di calcolo

rel-titulo = Abbonamenti
rel-de = Report del { $data }
rel-feito-por = a cura di { $nome }
rel-por-mes-moeda = Al mese ({ $moeda })
rel-economia = Risparmio dagli annullamenti
rel-valor-por-mes = { $valor }/mese
rel-assinaturas = Abbonamenti
rel-ativas = { $n ->
    [one] { $qtd } attivo
   *[other] { $qtd } attivi
}
rel-em-teste = { $n ->
   *[other] { $qtd } in prova
}
rel-pausadas = { $n ->
   *[other] { $qtd } in pausa
}
rel-canceladas = { $n ->
    [one] { $qtd } annullato
   *[other] { $qtd } annullati
}
rel-todas = Tutti gli abbonamenti
rel-por-categoria = Per categoria ({ $moeda })
rel-proximos-30 = Prossimi 30 giorni
rel-fim-do-teste = fine della prova gratuita
rel-rodape = Gli importi mensili sommano abbonamenti con periodicità diverse (l’annuale diviso per 12, il settimanale moltiplicato per 52 e diviso per 12). Le date sono previsioni basate sugli addebiti precedenti: il servizio può cambiare il giorno. Generato da Lumora Subscriptions { $versao } sul tuo computer, senza inviare nulla su Internet.
rel-pdf = Per salvarlo in PDF: Stampa › Salva come PDF.
col-assinatura = Abbonamento
col-categoria = Categoria
col-moeda = Valuta
col-valor = Importo
col-periodo = Periodicità
col-por-mes = Al mese
col-por-ano = All’anno
col-proxima = Prossimo addebito
col-situacao = Stato
col-pagamento = Pagamento
col-responsavel = Responsabile
col-centro-de-custo = Centro di costo
col-notas = Note
col-data = Data

## Riga di comando

cli-sobre = Lumora Subscriptions: trova gli abbonamenti negli estratti conto della banca e della carta (OFX e CSV) e avvisa prima degli addebiti. Nulla esce dal tuo computer.
cli-ajuda-analisar = Legge gli estratti conto e mostra gli addebiti che si ripetono, senza toccare l’elenco.
cli-ajuda-importar = Legge gli estratti conto e aggiunge quello che ha trovato al tuo elenco di abbonamenti.
cli-ajuda-listar = Mostra l’elenco degli abbonamenti con i totali al mese e all’anno.
cli-ajuda-avisos = Mostra gli avvisi di oggi: prove in scadenza, rinnovi, aumenti e addebiti doppi.
cli-ajuda-relatorio = Crea il report HTML nella cartella dei report.
cli-ajuda-planilha = Crea il foglio di calcolo CSV nella cartella dei report.
cli-arg-idioma = Lingua dei messaggi: pt-BR, pt-PT, en, es, fr, de, it, ja o ar.
cli-arg-hoje = Data di oggi, nel formato AAAA-MM-GG (per i test).
cli-arg-arquivos = File di estratto conto, in OFX o CSV.
cli-arg-moeda = Valuta degli estratti conto che non indicano la propria (predefinita: BRL).
cli-arg-simular = Mostra cosa cambierebbe, senza salvare nulla.
cli-arg-destino = Cartella in cui salvare il file.
cli-data-invalida = Data non valida: usa AAAA-MM-GG.
cli-diga-extratos = Indica quali estratti conto leggere (file OFX o CSV).
cli-arquivo-lido = { $caminho }: { $lancamentos } letti
cli-fatura-cartao = estratto conto della carta di credito
cli-arquivo-periodo = dal { $de } al { $ate }
cli-repetem = { $n ->
    [one] { $qtd } addebito che si ripete
   *[other] { $qtd } addebiti che si ripetono
}
cli-confira = (da controllare)
cli-uma-so = finora un solo addebito
cli-vezes-proxima = { $vezes }; il prossimo è previsto il { $data }
cli-subiu-de = in aumento rispetto a { $valor }
cli-parou = non addebita più
cli-parcelados = Acquisti a rate:
cli-parcela = rata { $parcela } di { $total }: { $valor } (ne mancano { $falta })
cli-subiu = { $nome } è passato da { $de } a { $para }.
cli-apos = { $nome } ha addebitato { $vezes } dopo l’annullamento.
cli-resultado = Nuovi: { $novas }. Aggiornati: { $atualizadas }. Da controllare: { $conferir }.
cli-simulacao = Simulazione: non è stato salvato nulla.
cli-nao-guardou = Impossibile salvare l’elenco: { $erro }
cli-lista-vazia = L’elenco è vuoto. Importa un estratto conto o aggiungi un abbonamento.
cli-proxima = prossimo addebito il { $data }
cli-teste-ate = prova gratuita fino al { $data }
cli-pausada = in pausa
cli-cancelada-em = annullato il { $data }
cli-total = Totale in { $moeda }: { $mes } al mese, { $ano } all’anno
cli-economia = Risparmio dagli annullamenti: { $valor } al mese
cli-nada-avisar = Nessun avviso per oggi.
cli-salvo = Salvato in { $caminho }
cli-nao-salvou = Impossibile salvare: { $erro }
