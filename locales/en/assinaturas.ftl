### Lumora Subscriptions: the phrases of the engine and of the command line, in English.
### The screens read this file too; a phrase missing from it is taken from the Brazilian Portuguese file.

## Quantities (plural: $n is the number; $qtd, the number written in the language)

un-cobrancas = { $n ->
    [one] { $qtd } charge
   *[other] { $qtd } charges
}
un-assinaturas = { $n ->
    [one] { $qtd } subscription
   *[other] { $qtd } subscriptions
}
un-dias = { $n ->
    [one] { $qtd } day
   *[other] { $qtd } days
}
un-vezes = { $n ->
    [one] { $qtd } time
   *[other] { $qtd } times
}
un-lancamentos = { $n ->
    [one] { $qtd } transaction
   *[other] { $qtd } transactions
}

## When

quando-hoje = today
quando-amanha = tomorrow
quando-em-dias = { $n ->
   *[other] in { $qtd } days ({ $data })
}
quando-em = on { $data }

## Periods

periodo-semanal = per week
periodo-mensal = per month
periodo-bimestral = every 2 months
periodo-trimestral = every 3 months
periodo-semestral = every 6 months
periodo-anual = per year

## Categories

cat-video = Movies and series
cat-musica = Music and audio
cat-jogos = Games
cat-nuvem = Cloud storage
cat-software = Software and tools
cat-seguranca = Antivirus and security
cat-noticias = News and magazines
cat-leitura = Books
cat-saude = Gym and health
cat-delivery = Food delivery and groceries
cat-transporte = Transport and tolls
cat-compras = Shopping clubs
cat-educacao = Courses and languages
cat-relacionamento = Dating
cat-lojas = App stores
cat-banco = Bank and card fees
cat-outros = Other

## Status

sit-ativa = Active
sit-teste-ate = Free trial until { $data }
sit-pausada = Paused
sit-cancelada-em = Canceled on { $data }

## Alerts

alerta-apos-titulo = { $nome } charged you after you canceled
alerta-apos-texto = You canceled on { $data }, yet the statement shows { $n ->
    [one] { $qtd } charge
   *[other] { $qtd } charges
} since then, totaling { $total }. Ask the service for a refund and, if that doesn't work, file a dispute with your bank or card issuer. The letter is ready under Cancel.
alerta-teste-acabando-titulo = Your { $nome } free trial ends { $quando }
alerta-teste-acabando-texto = After that it becomes a charge of { $valor } { $periodo }. If you don't plan to keep it, cancel before then. Canceling on the last day usually keeps your access until the trial ends.
alerta-teste-acabou-titulo = Your { $nome } free trial has ended
alerta-teste-acabou-texto = It ended on { $data }: from now on you are charged { $valor } { $periodo }. If you still use it, change it to Active; if not, cancel it.
alerta-dobro-titulo = { $nome } charged you twice
alerta-dobro-texto = On { $data } a second charge of { $valor } appeared only a few days after the other one. It may be two accounts, a plan change or a mistake: check, and ask for a refund if it was a mistake.
alerta-aumento-titulo = { $nome } went up { $pct }
alerta-aumento-texto = It went from { $de } to { $para } { $periodo } on { $data }: that is { $ano } more per year. See whether there is a cheaper plan, or whether it is still worth it.
alerta-renova-titulo = { $nome } renews { $quando }
alerta-renova-texto = Renewal of { $valor } ({ $periodo }). Long subscriptions renew on their own, often at full price: if you won't keep it, cancel before then; if you will, see whether there is a discount for renewing.
alerta-cobra-titulo = { $nome } charges { $quando }
alerta-cobra-texto = { $valor } on { $pagamento }
alerta-sobreposicao-titulo = { $n ->
   *[other] { $qtd } subscriptions for { $categoria }
}
alerta-sobreposicao-texto = { $nomes }: { $valor } a month together. You could take turns: keep one at a time, get what you want from it, and switch the next month.
alerta-incluso-titulo = { $base } and { $extras }
alerta-mesmo-titulo = { $nome } appears { $n ->
   *[other] { $qtd } times
}
alerta-mesmo-texto = It may be an old, forgotten account, or the same service bought on the website and in the phone's app store. If so, cancel one of them.

## Service that already comes inside another

incluso-youtube = YouTube Premium already includes YouTube Music: you may not need another music service.
incluso-microsoft = Microsoft 365 already includes 1 TB of OneDrive: you may not need other cloud storage.
incluso-primevideo = Amazon Prime already includes part of Amazon Music; check whether you still need Unlimited.

## Names that explain the charge (the other services keep their brand name)

servico-apple = Apple (iCloud, Music, TV+ or an app)
servico-googleplay = Google Play (an Android app)
servico-hotmart = Hotmart (a course or club)
servico-anuidade = Card annual fee
servico-tarifa = Bank fee package

## Where and how to cancel each service in the catalog

dica-netflix = On the website or in the app: Account › Membership › Cancel membership. It stays active until the end of the period you have already paid for.
dica-disney = In a web browser: profile › Account › Subscription › Cancel. If you subscribed through the App Store, Google Play or your phone carrier, cancel there.
dica-max = At hbomax.com: profile › Subscription › Manage › Cancel. If it came with a carrier bundle, cancel with the carrier.
dica-primevideo = On Amazon: Account › Manage your Prime membership › End membership. You can choose to end it when the current period runs out.
dica-globoplay = At minhaconta.globo.com › Assinaturas › Cancelar. If you subscribed through the App Store, Google Play or your cable provider, cancel there.
dica-paramount = On the website: Account › Cancel subscription. If it came through a partner (a carrier, Amazon), cancel with that partner.
dica-crunchyroll = On the website: profile › Subscription › Cancel.
dica-youtube = On YouTube: profile picture › Purchases and memberships › Manage › Deactivate. This includes YouTube Music.
dica-twitch = On Twitch: profile › Subscriptions › pick the channel › Don't renew.
dica-spotify = In a web browser, at spotify.com: Account › Manage your plan › Cancel Premium.
dica-deezer = In a web browser: Account settings › Manage my subscription › Cancel.
dica-amazonmusic = On Amazon: Account › Memberships and subscriptions › Amazon Music Unlimited › Cancel.
dica-audible = On the Audible website: Account › Account details › Cancel membership. Use up your credits first.
dica-kindle = On Amazon: Account › Memberships and subscriptions › Kindle Unlimited › Cancel.
dica-apple = A charge from Apple: it may be iCloud+, Apple Music, Apple TV+ or a subscription to an app bought on an iPhone. To see which one it is and cancel it: on the iPhone, Settings › your name › Subscriptions; on a computer, apps.apple.com/account/subscriptions.
dica-googleplay = A charge from Google Play: a subscription to an app on an Android phone. To see which one it is and cancel it: Play Store › profile picture › Payments and subscriptions › Subscriptions, or play.google.com/store/account/subscriptions.
dica-googleone = At one.google.com › Settings › Cancel membership. First check that what you keep there fits in the free 15 GB.
dica-dropbox = In a web browser: profile picture › Settings › Plan › Cancel plan.
dica-microsoft = At account.microsoft.com/services: Manage › Cancel subscription (or turn off recurring billing). It includes 1 TB of OneDrive.
dica-xbox = At account.microsoft.com/services: Game Pass › Manage › Cancel subscription.
dica-playstation = On the console or the website: Account settings › Subscription management › Turn off auto-renew.
dica-nintendo = At accounts.nintendo.com › Shop › Automatic renewal settings.
dica-adobe = At account.adobe.com › Plans › Manage plan › Cancel. Note: an annual plan paid monthly may charge a fee if you cancel before the year is up.
dica-canva = In Canva: Settings › Billing and plans › Cancel subscription.
dica-chatgpt = In ChatGPT: profile › Settings › Account › Manage › Cancel plan.
dica-github = At github.com › Settings › Billing and plans › cancel or downgrade the plan.
dica-notion = In Notion: Settings › Billing › switch to the free plan.
dica-zoom = At zoom.us › Account › Billing › Cancel subscription.
dica-linkedin = On LinkedIn: Me › Premium features › Manage subscription › Cancel.
dica-norton = At my.norton.com › My Subscriptions › turn off automatic renewal. Antivirus products tend to renew on their own at a higher price than you first paid.
dica-mcafee = At mcafee.com › My Account › Subscriptions › turn off automatic renewal.
dica-kaspersky = At my.kaspersky.com › Subscriptions › turn off automatic renewal.
dica-smartfit = In the Smart Fit app or on its website, in the members' area; check your contract for the notice period and the rules of the annual plan.
dica-wellhub = In the app: Profile › My plan › Cancel plan. If the discount comes through your employer, it may have rules of its own.
dica-totalpass = In the TotalPass app: Perfil › Plano › Cancelar.
dica-strava = In a web browser: Settings › My Account › Manage subscription.
dica-ifood = In the iFood app: Perfil › Clube iFood › Cancelar assinatura.
dica-rappi = In the Rappi app: Perfil › Rappi Prime › Cancelar.
dica-uberone = In the Uber app: Account › Uber One › Manage membership › Cancel.
dica-meli = On Mercado Livre: Meu perfil › Assinaturas › Meli+ › Cancelar.
dica-semparar = Through the Sem Parar app or customer service; return the tag if your contract asks for it.
dica-veloe = Through the Veloe app or customer service.
dica-conectcar = Through the ConectCar app or customer service.
dica-duolingo = If you subscribed on your phone, cancel in its store (App Store or Google Play); on the website, under Settings › Super Duolingo.
dica-hotmart = At consumer.hotmart.com › My purchases › Subscriptions › Cancel. Support comes from the course's creator.
dica-tinder = If you subscribed on your phone, cancel in its store (App Store or Google Play). Deleting the app does not cancel it.
dica-bumble = If you subscribed on your phone, cancel in its store (App Store or Google Play). Deleting the app does not cancel it.
dica-patreon = At patreon.com › Settings › Memberships › Edit › Cancel.
dica-nytimes = At myaccount.nytimes.com › Subscription › Cancel (in some countries only through chat).
dica-folha = Through the subscriber service center; under Brazilian law, you must be able to cancel through the same channel you used to subscribe.
dica-estadao = Through the subscriber service center; under Brazilian law, you must be able to cancel through the same channel you used to subscribe.
dica-anuidade = Call your bank or use its app and ask it to waive the annual fee, or to switch you to a card with no annual fee. Many banks give a discount to those who ask.
dica-tarifa = Ask your bank for the essential services free of charge (in Brazil every bank must offer them) or for a smaller package. You can ask in the app or at a branch.

## Errors

erro-nao-achada = Subscription not found.
erro-guardar-lista = Could not save the list ({ $erro }).
erro-sem-nome = Give the subscription a name.
erro-valor = Check the amount.
erro-moeda = Check the currency.
erro-dia = The billing day must be between 1 and 31.
erro-formato-pdf = PDF file: export the statement as OFX or CSV from your bank's app or website.
erro-formato-xlsx = Excel file (.xlsx): export the statement as OFX or CSV from your bank's app or website.
erro-formato-xls = Old Excel file (.xls): export the statement as OFX or CSV from your bank's app or website.
erro-formato-imagem = Image file: export the statement as OFX or CSV from your bank's app or website.
erro-sem-lancamentos = No transactions (date, description and amount) were found in this file.
erro-vazio = The file is empty.
erro-grande-demais = The file is too large to be a statement.
erro-abrir = Could not open the file ({ $erro }).
erro-so-windows = Windows only.
erro-tarefa-criar = Windows could not create the task: { $erro }
erro-tarefa-apagar = Windows could not delete the task: { $erro }
erro-endereco = Address not allowed.
erro-janela-parou = The Lumora Subscriptions window stopped working several times in a row, so the program will close. Your list stays as it was last saved. If this happens again, close other programs to free up memory and open Lumora Subscriptions again.

## Letters (the letter's language may differ from the screens')

carta-lacuna-conta = [account e-mail or login]
carta-lacuna-nome = [your name]
carta-lacuna-cartao = [bank and last digits of the card]
carta-lacuna-lista = - [date]: [amount] ([description on the statement])
carta-lacuna-total = [total]
carta-protocolo = (reference number { $protocolo })
carta-cancelamento-assunto = Cancellation of my { $servico } subscription
carta-cancelamento-texto =
    Hello { $servico } team,

    I am writing to cancel my { $servico } subscription for the account { $conta }, effective today, { $hoje }.

    I also request:
    1. written confirmation of the cancellation, with a reference number;
    2. that no further charges be made from this date on;
    3. a prorated refund of the period already paid for and not used, where the terms or the law allow it.

    Thank you,
    { $nome }
carta-estorno-assunto = Refund request: improper charges from { $servico }
carta-estorno-cancelei = I canceled the subscription on { $data }{ $protocolo }.
carta-estorno-texto =
    Hello { $servico } team,

    { $cancelou }The account { $conta } was billed the charges below, which I consider improper:

    { $lista }

    Total: { $total }.

    I request a refund of this amount to the same payment method ({ $cartao }), written confirmation with a reference number, and that no further charges be made.

    If I receive no reply within 5 business days, I will dispute the charges with my card issuer.

    Thank you,
    { $nome }
carta-contestacao-assunto = Dispute of charges: { $servico }
carta-contestacao-cancelada = The subscription was canceled on { $data }{ $protocolo }, before these charges.
carta-contestacao-texto =
    Hello,

    I would like to dispute the charges below, made to my card { $cartao } by the merchant { $servico }:

    { $lista }

    Total: { $total }.

    { $cancelou }I have already asked the merchant directly for a refund and it was not resolved. I request that you open a dispute, refund the amount, and block further recurring charges from this merchant on my card.

    I can send proof of the cancellation and my exchanges with their customer service.

    Thank you,
    { $nome }

## Report and spreadsheet

rel-titulo = Subscriptions
rel-de = Report as of { $data }
rel-feito-por = prepared by { $nome }
rel-por-mes-moeda = Per month ({ $moeda })
rel-economia = Savings from cancellations
rel-valor-por-mes = { $valor }/month
rel-assinaturas = Subscriptions
rel-ativas = { $n ->
   *[other] { $qtd } active
}
rel-em-teste = { $n ->
   *[other] { $qtd } on free trial
}
rel-pausadas = { $n ->
   *[other] { $qtd } paused
}
rel-canceladas = { $n ->
   *[other] { $qtd } canceled
}
rel-todas = All subscriptions
rel-por-categoria = By category ({ $moeda })
rel-proximos-30 = Next 30 days
rel-fim-do-teste = end of free trial
rel-rodape = Monthly figures add up subscriptions with different periods (a yearly one divided by 12, a weekly one times 52 divided by 12). Dates are estimates based on past charges: the service may change the day. Generated by Lumora Subscriptions { $versao } on this computer, without sending anything to the internet.
rel-pdf = To save it as a PDF: Print › Save as PDF.
col-assinatura = Subscription
col-categoria = Category
col-moeda = Currency
col-valor = Amount
col-periodo = Period
col-por-mes = Per month
col-por-ano = Per year
col-proxima = Next charge
col-situacao = Status
col-pagamento = Payment
col-responsavel = Owner
col-centro-de-custo = Cost center
col-notas = Notes
col-data = Date

## Command line

cli-sobre = Lumora Subscriptions: finds the subscriptions in your bank and card statements (OFX and CSV) and warns you before they charge. Nothing leaves your computer.
cli-ajuda-analisar = Reads the statements and shows the charges that repeat, without touching the list.
cli-ajuda-importar = Reads the statements and adds what it found to your list of subscriptions.
cli-ajuda-listar = Shows the list of subscriptions with the monthly and yearly totals.
cli-ajuda-avisos = Shows today's alerts: trials ending, renewals, price increases and double charges.
cli-ajuda-relatorio = Creates the HTML report in the reports folder.
cli-ajuda-planilha = Creates the CSV spreadsheet in the reports folder.
cli-arg-idioma = Language of the messages: pt-BR, pt-PT, en, es, fr, de, it, ja or ar.
cli-arg-hoje = Today's date, as YYYY-MM-DD (for testing).
cli-arg-arquivos = Statement files, in OFX or CSV.
cli-arg-moeda = Currency of statements that do not state their own (BRL if left out).
cli-arg-simular = Shows what would change, without saving anything.
cli-arg-destino = Folder to save the file in.
cli-data-invalida = Invalid date: use YYYY-MM-DD.
cli-diga-extratos = Say which statements to read (OFX or CSV files).
cli-arquivo-lido = { $caminho }: { $lancamentos } read
cli-fatura-cartao = credit card statement
cli-arquivo-periodo = from { $de } to { $ate }
cli-repetem = { $n ->
    [one] { $qtd } recurring charge
   *[other] { $qtd } recurring charges
}
cli-confira = (please check)
cli-uma-so = only one charge so far
cli-vezes-proxima = { $vezes }; the next one is due around { $data }
cli-subiu-de = up from { $valor }
cli-parou = stopped charging
cli-parcelados = Installment purchases:
cli-parcela = installment { $parcela } of { $total }: { $valor } ({ $falta } left)
cli-subiu = { $nome } went up from { $de } to { $para }.
cli-apos = { $nome } charged { $vezes } after you canceled.
cli-resultado = New: { $novas }. Updated: { $atualizadas }. To check: { $conferir }.
cli-simulacao = Simulation: nothing was saved.
cli-nao-guardou = Could not save the list: { $erro }
cli-lista-vazia = The list is empty. Import a statement or add a subscription.
cli-proxima = next on { $data }
cli-teste-ate = free trial until { $data }
cli-pausada = paused
cli-cancelada-em = canceled on { $data }
cli-total = Total in { $moeda }: { $mes } per month, { $ano } per year
cli-economia = Savings from cancellations: { $valor } per month
cli-nada-avisar = No alerts today.
cli-salvo = Saved to { $caminho }
cli-nao-salvou = Could not save: { $erro }
