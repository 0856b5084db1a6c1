# Lumora Subscriptions: frases só das telas (português do Brasil, o idioma de referência).
# As telas também leem assinaturas.ftl (categorias, períodos, dicas de onde cancelar, avisos e cartas).

## Barra de cima
tb-aviso = Sem senha do banco: os extratos são lidos neste computador
tb-idioma = Idioma
tb-tema = Tema claro ou escuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Menu
rail-titulo = Assinaturas
nav-resumo = Resumo
nav-resumo-sub = Quanto você paga
nav-lista = Lista
nav-lista-sub = Tudo o que você assina
nav-importar = Ler extrato
nav-importar-sub = OFX ou CSV do banco
nav-calendario = Calendário
nav-calendario-sub = Próximas cobranças
nav-avisos = Avisos
nav-avisos-sub = Testes e renovações
nav-cancelar = Cancelar
nav-cancelar-sub = Onde cancelar e cartas
rail-relatorio = Relatório e planilha
rail-versao = versão { $versao }

## Quando (nas telas, sem a data)
quando-em-n-dias = { $n ->
   *[other] em { $qtd } dias
}

## Etiquetas
tag-teste-ate = Teste até { $data }
tag-apos = Cobrou depois de cancelar
tag-dobro = Cobrou em dobro
tag-subiu = Subiu

## Erros
erro-tela-nao-achada = Essa assinatura não está mais na lista.
erro-tela-disco = Não foi possível guardar a lista neste computador ({ $erro }).

## Começo
vazio-titulo = Comece pelo extrato do banco
vazio-texto = O programa lê o arquivo OFX ou CSV que você baixa do banco e acha sozinho o que se repete todo mês ou todo ano. Sem senha do banco e sem enviar nada para a internet.
vazio-ler = Ler um extrato
vazio-mao = Acrescentar à mão

## Resumo
res-titulo-antes = Você paga{ " " }
res-titulo-depois = { " " }por mês em assinaturas
res-lead = São { $ano } por ano em { $assinaturas }. As anuais entram divididas por 12.
res-somando = somando ativas e testes
res-mais = mais { $valores }
res-se-nada-mudar = se nada mudar
res-ativas = todas ativas
res-em-teste = { $n ->
   *[other] { $qtd } em teste grátis
}
res-economia = Economia
res-economia-sub = { $n ->
    [1] por mês com { $qtd } cancelamento
   *[other] por mês com { $qtd } cancelamentos
}
res-vazio-titulo = Quanto você paga em assinaturas?
res-vazio-lead = Traga o extrato da conta ou a fatura do cartão, e o programa soma tudo o que se repete.
res-atencao = Precisa de atenção
res-ver-avisos = Ver todos os avisos
res-7-dias = Nos próximos 7 dias
res-nenhuma = Nenhuma cobrança nos próximos 7 dias.
res-por-categoria = Por categoria (por mês)
res-lista-com-erro = Não foi possível ler sua lista de assinaturas, por isso ela aparece vazia. Uma cópia do arquivo, do jeito que estava, foi guardada em:

## Lista
lista-lead = Clique numa assinatura para editar, pausar ou cancelar.
lista-filtro = Filtrar a lista
filtro-todas = Todas
filtro-ativas = Ativas
filtro-teste = Em teste
filtro-canceladas = Canceladas e pausadas
lista-acrescentar = Acrescentar
lista-nada = Nenhuma assinatura neste filtro.
lista-proxima = próxima { $quando }

## Editar
ed-titulo-nova = Nova assinatura
ed-sub-nova = Preencha o nome e o valor; o resto é opcional.
ed-precos = Preço: { $precos }
ed-preco-desde = { $valor } desde { $data }
ed-vista = Última cobrança vista no extrato em { $data }.
ed-a-mao = Acrescentada à mão.
ed-nome = Nome
ed-nome-ex = Ex.: Netflix, Spotify, academia
ed-cobra = Cobra
ed-sit-teste = Teste grátis
ed-sit-cancelada = Cancelada
ed-teste-acaba = Teste acaba em
ed-cancelada-em = Cancelada em
ed-como-paga = Como paga
ed-como-paga-ex = Ex.: Nubank final 1234, boleto, Pix (nunca o número inteiro do cartão)
ed-responsavel-ex = Ex.: Ana
ed-centro-ex = Ex.: Casa, Escritório
ed-notas-ex = Ex.: plano família, dividido com a Júlia
ed-onde-cancelar = Onde cancelar:
ed-erro-valor = Confira o valor (ex.: { $exemplo }).
ed-tirar-da-lista = Tirar da lista
ed-tirar-pergunta = Tirar da lista? (Não cancela no serviço.)
ed-tirar = Tirar
ed-nao = Não
ed-cancelar-esta = Cancelar esta assinatura
ed-salvar = Salvar

## Ler extrato
imp-titulo = Ler o extrato do banco
imp-lead = Baixe o extrato da conta ou a fatura do cartão no app ou no site do banco, em OFX ou CSV, e traga para cá. Quanto mais meses, melhor: com 3 a 6 meses o programa acha o que é mensal; com mais de um ano, também o que é anual.
imp-arraste = Arraste os arquivos OFX ou CSV para cá
imp-lendo = Lendo o extrato…
imp-varios = Pode trazer vários de uma vez: meses diferentes, conta e cartão. O mesmo lançamento em dois arquivos conta uma vez só.
imp-escolher = Escolher arquivos
imp-moeda-dica = Moeda quando o arquivo não diz
imp-onde-titulo = Onde baixar o extrato
imp-onde-texto = No app do banco: Extrato › Exportar (ou Compartilhar) › OFX ou CSV. No site do banco, procure uma opção como "Salvar em OFX/Money" ou "Excel/CSV". Para o cartão: Fatura › Exportar.
imp-pdf-titulo = Só tem PDF?
imp-pdf-texto = O PDF não serve: é a imagem da página, sem os dados. Procure a opção OFX ou CSV; quase todo banco tem, às vezes com o nome Money ou Excel.
imp-nada-sai-titulo = Nada sai do computador
imp-nada-sai-texto = O arquivo é lido neste computador e não é guardado. Só fica o que você escolher pôr na lista.
imp-lidos = { $n ->
    [1] { $qtd } lançamento lido
   *[other] { $qtd } lançamentos lidos
}
imp-lidos-periodo = { $n ->
    [1] { $qtd } lançamento lido, de { $de } a { $ate }
   *[other] { $qtd } lançamentos lidos, de { $de } a { $ate }
}
imp-atualizadas = { $n ->
    [1] { $qtd } assinatura da lista atualizada com as cobranças do extrato.
   *[other] { $qtd } assinaturas da lista atualizadas com as cobranças do extrato.
}
imp-subiu = { $nome } subiu de { $de } para { $para }.
imp-apos = { $n ->
    [1] { $nome } cobrou uma vez depois do cancelamento: veja em Avisos.
   *[other] { $nome } cobrou { $qtd } vezes depois do cancelamento: veja em Avisos.
}
imp-guardadas = { $n ->
    [1] { $qtd } assinatura guardada na lista.
   *[other] { $qtd } assinaturas guardadas na lista.
}
imp-ver-resumo = Ver o resumo
imp-achei = { $n ->
    [1] Achei { $qtd } cobrança que se repete
   *[other] Achei { $qtd } cobranças que se repetem
}
imp-marque = Marque o que quer guardar. Contas da casa e Pix para pessoas também aparecem: marque "Não é assinatura" e elas não voltam.
imp-nada-novo = Nenhuma cobrança nova que se repete nestes extratos.
conf-alta = Certeza alta
conf-media = Confira
conf-baixa = Uma cobrança só
imp-periodo-a-confirmar = Período a confirmar
imp-subiu-de = Subiu de { $valor }
imp-parou = Parou de cobrar
imp-ultima = última em { $data }
imp-proxima-por-volta = próxima por volta de { $data }
imp-nao-e = Não é assinatura
imp-guardar = Guardar { $assinaturas }
imp-guardar-escolhas = Guardar escolhas
imp-depois = Dá para mudar tudo depois, na Lista.
imp-parcelados = Compras parceladas
imp-parcelados-sub = Não são assinaturas: acabam sozinhas na última parcela.
imp-parcela = parcela { $parcela } de { $total } em { $data }
imp-faltam = faltam { $valor }
dlg-extratos = Escolha os extratos (OFX ou CSV)
dlg-filtro-extratos = Extratos
dlg-filtro-todos = Todos os arquivos

## Calendário
cal-titulo = O que vai ser cobrado
cal-lead = As cobranças previstas para os próximos 60 dias, dia a dia, pelas datas das cobranças anteriores.
cal-proximos = { $n ->
   *[other] Próximos { $qtd } dias
}
cal-cobrancas = Cobranças
cal-nada = Nenhuma cobrança prevista nos próximos 60 dias.
cal-fim-teste = fim do teste grátis: primeira cobrança
cal-teste-acaba = Fim do teste

## Avisos
av-titulo = Avisos de hoje
av-lead = Testes grátis acabando, renovações anuais, aumentos de preço e cobranças depois de cancelar.
av-nada = Nada para avisar hoje.
av-como-cancelar = Como cancelar
av-editar = Editar
av-mudar-ativa = Mudar para Ativa
av-como = Como avisar
av-antecedencia = Antecedência
av-antecedencia-sub = As anuais e semestrais avisam com 30 dias, e o fim do teste grátis com 3.
av-dias-antes = { $n ->
    [1] { $qtd } dia de antecedência
   *[other] { $qtd } dias de antecedência
}
av-ao-ligar = Avisar ao ligar o computador
av-ao-ligar-sub = Ao entrar no Windows, o programa confere a lista e só abre se houver algo para avisar (uma vez por dia). Não fica rodando o tempo todo.

## Cancelar
canc-titulo = Cancelar uma assinatura
canc-lead = Veja onde cancelar, marque a data e, se cobrarem depois, peça o estorno com uma carta pronta.
canc-vazia = Ainda não há assinaturas na lista.
canc-onde = Onde cancelar { $nome }
canc-onde-generico = Procure no site ou no app do serviço: Conta, Assinatura ou Plano. Se assinou pelo celular, o cancelamento costuma ser na loja (App Store ou Google Play). Apagar o app não cancela.
canc-site-oficial = Abrir o site oficial
canc-ja-cancelou = Já cancelou?
canc-ja-cancelou-sub = Marque com a data: sai dos totais e, se aparecer cobrança depois no próximo extrato, você recebe o aviso.
canc-marcar = Marcar como cancelada
canc-cancelada-em = Cancelada em { $data }.
canc-cobrou-depois = { $n ->
    [1] Depois disso cobrou { $qtd } vez: peça o estorno.
   *[other] Depois disso cobrou { $qtd } vezes: peça o estorno.
}
canc-nenhuma-depois = Nenhuma cobrança depois disso.
canc-escrever-titulo = Escrever uma carta
carta-tipo-cancelamento = Pedir o cancelamento
carta-tipo-cancelamento-sub = Para o serviço, pelo chat, e-mail ou formulário dele.
carta-tipo-estorno = Pedir o estorno
carta-tipo-estorno-sub = Para o serviço: cobrança depois de cancelar ou em dobro.
carta-tipo-contestacao = Contestar no cartão
carta-tipo-contestacao-sub = Para o banco, quando o serviço não resolve.
canc-seu-nome = Seu nome
canc-conta = E-mail ou login da conta
canc-protocolo = Protocolo (se tiver)
canc-cartao = Banco e final do cartão
canc-idioma = Idioma da carta
canc-escrever = Escrever a carta
canc-escrever-de-novo = Escrever de novo
canc-copiar = Copiar
canc-copiado = Copiado
canc-nao-copiou = Não deu para copiar. Selecione o texto e use Ctrl+C.
canc-modelo = É um modelo: confira os dados e ajuste o texto antes de enviar.

## Relatório
relp-sub = O relatório abre no navegador para imprimir ou salvar em PDF: a lista, os totais por categoria e os próximos 30 dias. A planilha (CSV) abre no Excel, para a contabilidade ou para dividir as contas da casa.
relp-empresa = Empresa ou escritório (opcional)
relp-empresa-ex = Ex.: Contabilidade Exemplo Ltda.
relp-feito-por = Feito por (opcional)
relp-feito-por-ex = Ex.: Mariana Duarte Lima
relp-salvo = Salvo em { $arquivo } e aberto. Para ter em PDF, mande imprimir e escolha "Salvar como PDF".
relp-pasta = Abrir a pasta dos relatórios
relp-planilha = Planilha (CSV)
relp-relatorio = Relatório

## Dados de exemplo
ex-nome = Carlos Alberto Souza
ex-email = carlos@exemplo.com.br
ex-cartao = Nubank final 1234
