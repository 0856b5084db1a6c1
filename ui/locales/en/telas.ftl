# Lumora Subscriptions: phrases used only by the screens (English).
# The screens also read assinaturas.ftl (categories, periods, where-to-cancel tips, alerts and letters).

## Title bar
tb-aviso = No bank password: your statements are read on this computer
tb-idioma = Language
tb-tema = Light or dark theme
tb-minimizar = Minimize
tb-maximizar = Maximize
tb-fechar = Close

## Menu
rail-titulo = Subscriptions
nav-resumo = Summary
nav-resumo-sub = What you pay
nav-lista = List
nav-lista-sub = Everything you subscribe to
nav-importar = Read a statement
nav-importar-sub = OFX or CSV from your bank
nav-calendario = Calendar
nav-calendario-sub = Upcoming charges
nav-avisos = Alerts
nav-avisos-sub = Trials and renewals
nav-cancelar = Cancel
nav-cancelar-sub = Cancel tips and letters
rail-relatorio = Report and spreadsheet
rail-versao = version { $versao }

## When (on the screens, without the date)
quando-em-n-dias = { $n ->
   *[other] in { $qtd } days
}

## Tags
tag-teste-ate = Trial until { $data }
tag-apos = Charged after canceling
tag-dobro = Charged twice
tag-subiu = Price went up

## Errors
erro-tela-nao-achada = This subscription is no longer on the list.
erro-tela-disco = Could not save the list on this computer ({ $erro }).

## Getting started
vazio-titulo = Start with your bank statement
vazio-texto = The program reads the OFX or CSV file you download from your bank and finds on its own what repeats every month or every year. No bank password, and nothing is sent to the internet.
vazio-ler = Read a statement
vazio-mao = Add one by hand

## Summary
res-titulo-antes = You pay{ " " }
res-titulo-depois = { " " }a month on subscriptions
res-lead = That is { $ano } a year for { $assinaturas }. Yearly ones are spread over 12 months.
res-somando = active and trials combined
res-mais = plus { $valores }
res-se-nada-mudar = if nothing changes
res-ativas = all active
res-em-teste = { $n ->
   *[other] { $qtd } on a free trial
}
res-economia = Savings
res-economia-sub = { $n ->
    [one] a month from { $qtd } cancellation
   *[other] a month from { $qtd } cancellations
}
res-vazio-titulo = How much do you pay for subscriptions?
res-vazio-lead = Bring in your account statement or credit card statement, and the program adds up everything that repeats.
res-atencao = Needs attention
res-ver-avisos = See all alerts
res-7-dias = In the next 7 days
res-nenhuma = No charges in the next 7 days.
res-por-categoria = By category (per month)
res-lista-com-erro = Your subscription list could not be read, so it shows as empty. A copy of the file, exactly as it was, has been kept at:

## List
lista-lead = Click a subscription to edit, pause or cancel it.
lista-filtro = Filter the list
filtro-todas = All
filtro-ativas = Active
filtro-teste = On trial
filtro-canceladas = Canceled and paused
lista-acrescentar = Add
lista-nada = No subscriptions match this filter.
lista-proxima = next charge { $quando }

## Edit
ed-titulo-nova = New subscription
ed-sub-nova = Fill in the name and the amount; everything else is optional.
ed-precos = Price: { $precos }
ed-preco-desde = { $valor } since { $data }
ed-vista = Last charge seen on a statement on { $data }.
ed-a-mao = Added by hand.
ed-nome = Name
ed-nome-ex = E.g. Netflix, Spotify, gym
ed-cobra = Billed
ed-sit-teste = Free trial
ed-sit-cancelada = Canceled
ed-teste-acaba = Trial ends on
ed-cancelada-em = Canceled on
ed-como-paga = How you pay
ed-como-paga-ex = E.g. Visa ending in 1234, PayPal, bank transfer (never the full card number)
ed-responsavel-ex = E.g. Emma
ed-centro-ex = E.g. Home, Office
ed-notas-ex = E.g. family plan, shared with Jake
ed-onde-cancelar = Where to cancel:
ed-erro-valor = Check the amount (e.g. { $exemplo }).
ed-tirar-da-lista = Remove from list
ed-tirar-pergunta = Remove from the list? (This does not cancel it with the service.)
ed-tirar = Remove
ed-nao = No
ed-cancelar-esta = Cancel this subscription
ed-salvar = Save

## Read a statement
imp-titulo = Read your bank statement
imp-lead = Download your account statement or credit card statement from your bank's app or website, as OFX or CSV, and bring it here. The more months, the better: with 3 to 6 months the program finds what is monthly; with more than a year, what is yearly too.
imp-arraste = Drag your OFX or CSV files here
imp-lendo = Reading the statement…
imp-varios = You can bring several at once: different months, account and card. The same transaction in two files counts only once.
imp-escolher = Choose files
imp-moeda-dica = Currency when the file doesn't say
imp-onde-titulo = Where to get the statement
imp-onde-texto = In your bank's app: Statement › Export (or Share) › OFX or CSV. On the bank's website, look for an option like "Download as OFX/Money" or "Excel/CSV". For a card: Statements › Export.
imp-pdf-titulo = Only have a PDF?
imp-pdf-texto = A PDF won't do: it is a picture of the page, without the data. Look for the OFX or CSV option; nearly every bank has one, sometimes called Money or Excel.
imp-nada-sai-titulo = Nothing leaves your computer
imp-nada-sai-texto = The file is read on this computer and is not kept. Only what you choose to put on the list stays.
imp-lidos = { $n ->
    [one] { $qtd } transaction read
   *[other] { $qtd } transactions read
}
imp-lidos-periodo = { $n ->
    [one] { $qtd } transaction read, from { $de } to { $ate }
   *[other] { $qtd } transactions read, from { $de } to { $ate }
}
imp-atualizadas = { $n ->
    [one] { $qtd } subscription on your list updated with the charges from the statement.
   *[other] { $qtd } subscriptions on your list updated with the charges from the statement.
}
imp-subiu = { $nome } went up from { $de } to { $para }.
imp-apos = { $n ->
    [one] { $nome } charged once after you canceled: see Alerts.
   *[other] { $nome } charged { $qtd } times after you canceled: see Alerts.
}
imp-guardadas = { $n ->
    [one] { $qtd } subscription saved to your list.
   *[other] { $qtd } subscriptions saved to your list.
}
imp-ver-resumo = See the summary
imp-achei = { $n ->
    [one] Found { $qtd } recurring charge
   *[other] Found { $qtd } recurring charges
}
imp-marque = Tick what you want to keep. Household bills and payments to people show up too: mark them "Not a subscription" and they won't come back.
imp-nada-novo = No new recurring charges in these statements.
conf-alta = High confidence
conf-media = Please check
conf-baixa = Only one charge
imp-periodo-a-confirmar = Period to confirm
imp-subiu-de = Up from { $valor }
imp-parou = Stopped charging
imp-ultima = last on { $data }
imp-proxima-por-volta = next around { $data }
imp-nao-e = Not a subscription
imp-guardar = Keep { $assinaturas }
imp-guardar-escolhas = Save choices
imp-depois = You can change all of this later in the List.
imp-parcelados = Installment purchases
imp-parcelados-sub = These are not subscriptions: they end on their own with the last installment.
imp-parcela = installment { $parcela } of { $total } on { $data }
imp-faltam = { $valor } left
dlg-extratos = Choose the statements (OFX or CSV)
dlg-filtro-extratos = Statements
dlg-filtro-todos = All files

## Calendar
cal-titulo = What will be charged
cal-lead = The charges expected over the next 60 days, day by day, based on the dates of earlier charges.
cal-proximos = { $n ->
   *[other] Next { $qtd } days
}
cal-cobrancas = Charges
cal-nada = No charges expected in the next 60 days.
cal-fim-teste = end of free trial: first charge
cal-teste-acaba = Trial ends

## Alerts
av-titulo = Today's alerts
av-lead = Free trials ending, yearly renewals, price increases and charges after canceling.
av-nada = Nothing to alert you about today.
av-como-cancelar = How to cancel
av-editar = Edit
av-mudar-ativa = Change to Active
av-como = Alert settings
av-antecedencia = Advance notice
av-antecedencia-sub = Yearly and half-yearly ones alert you 30 days ahead, and the end of a free trial 3 days ahead.
av-dias-antes = { $n ->
    [one] { $qtd } day ahead
   *[other] { $qtd } days ahead
}
av-ao-ligar = Alert me when the computer starts
av-ao-ligar-sub = When you sign in to Windows, the program checks the list and opens only if there is something to alert you about (once a day). It does not keep running all the time.

## Cancel
canc-titulo = Cancel a subscription
canc-lead = See where to cancel, note the date and, if they charge you afterwards, ask for a refund with a ready-made letter.
canc-vazia = There are no subscriptions on the list yet.
canc-onde = Where to cancel { $nome }
canc-onde-generico = Look on the service's website or app under Account, Subscription or Plan. If you subscribed on your phone, you usually cancel in the store (App Store or Google Play). Deleting the app does not cancel it.
canc-site-oficial = Open the official site
canc-ja-cancelou = Already canceled?
canc-ja-cancelou-sub = Mark it with the date: it leaves the totals and, if a charge shows up afterwards on the next statement, you get an alert.
canc-marcar = Mark as canceled
canc-cancelada-em = Canceled on { $data }.
canc-cobrou-depois = { $n ->
    [one] Since then it charged { $qtd } time: ask for a refund.
   *[other] Since then it charged { $qtd } times: ask for a refund.
}
canc-nenhuma-depois = No charges since then.
canc-escrever-titulo = Write a letter
carta-tipo-cancelamento = Request cancellation
carta-tipo-cancelamento-sub = To the service, through its chat, e-mail or form.
carta-tipo-estorno = Request a refund
carta-tipo-estorno-sub = To the service: charged after canceling, or charged twice.
carta-tipo-contestacao = Dispute with your card
carta-tipo-contestacao-sub = To your bank, when the service won't sort it out.
canc-seu-nome = Your name
canc-conta = Account e-mail or login
canc-protocolo = Reference number (if any)
canc-cartao = Bank and last digits of the card
canc-idioma = Letter language
canc-escrever = Write the letter
canc-escrever-de-novo = Write it again
canc-copiar = Copy
canc-copiado = Copied
canc-nao-copiou = Could not copy. Select the text and press Ctrl+C.
canc-modelo = This is a template: check the details and adjust the text before sending it.

## Report
relp-sub = The report opens in your browser so you can print it or save it as a PDF: the list, the totals by category and the next 30 days. The spreadsheet (CSV) opens in Excel, for bookkeeping or for splitting household bills.
relp-empresa = Company or firm (optional)
relp-empresa-ex = E.g. Example Accounting LLC
relp-feito-por = Prepared by (optional)
relp-feito-por-ex = E.g. Jordan Miller
relp-salvo = Saved as { $arquivo } and opened. To get a PDF, print it and choose "Save as PDF".
relp-pasta = Open the reports folder
relp-planilha = Spreadsheet (CSV)
relp-relatorio = Report

## Sample data
ex-nome = Alex Johnson
ex-email = alex@example.com
ex-cartao = Visa ending in 1234
