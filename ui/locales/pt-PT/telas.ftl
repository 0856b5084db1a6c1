# Lumora Subscriptions: frases só dos ecrãs (português europeu).
# Os ecrãs também leem assinaturas.ftl (categorias, períodos, dicas de onde cancelar, avisos e cartas).

## Barra superior
tb-aviso = Sem palavra-passe do banco: os extratos são lidos neste computador
tb-idioma = Idioma
tb-tema = Tema claro ou escuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Menu
rail-titulo = Subscrições
nav-resumo = Resumo
nav-resumo-sub = Quanto paga
nav-lista = Lista
nav-lista-sub = Tudo o que subscreve
nav-importar = Ler extrato
nav-importar-sub = OFX ou CSV do banco
nav-calendario = Calendário
nav-calendario-sub = Próximas cobranças
nav-avisos = Avisos
nav-avisos-sub = Renovações e aumentos
nav-cancelar = Cancelar
nav-cancelar-sub = Onde cancelar e cartas
rail-relatorio = Relatório e folha de cálculo
rail-versao = versão { $versao }

## Quando (nos ecrãs, sem a data)
quando-em-n-dias = { $n ->
   *[other] daqui a { $qtd } dias
}

## Etiquetas
tag-teste-ate = Experimental até { $data }
tag-apos = Cobrou depois de cancelar
tag-dobro = Cobrou em duplicado
tag-subiu = Subiu

## Erros
erro-tela-nao-achada = Esta subscrição já não está na lista.
erro-tela-disco = Não foi possível guardar a lista neste computador ({ $erro }).

## Começar
vazio-titulo = Comece pelo extrato do banco
vazio-texto = O programa lê o ficheiro OFX ou CSV que descarrega do banco e encontra sozinho o que se repete todos os meses ou todos os anos. Sem palavra-passe do banco e sem enviar nada para a internet.
vazio-ler = Ler um extrato
vazio-mao = Acrescentar à mão

## Resumo
res-titulo-antes = Paga{ " " }
res-titulo-depois = { " " }por mês em subscrições
res-lead = São { $ano } por ano em { $assinaturas }. As anuais entram divididas por 12.
res-somando = soma das ativas e das experimentais
res-mais = mais { $valores }
res-se-nada-mudar = se nada mudar
res-ativas = todas ativas
res-em-teste = { $n ->
   *[other] { $qtd } em período experimental
}
res-economia = Poupança
res-economia-sub = { $n ->
    [1] por mês com { $qtd } cancelamento
   *[other] por mês com { $qtd } cancelamentos
}
res-vazio-titulo = Quanto paga em subscrições?
res-vazio-lead = Traga o extrato da conta ou do cartão, e o programa soma tudo o que se repete.
res-atencao = Requer atenção
res-ver-avisos = Ver todos os avisos
res-7-dias = Nos próximos 7 dias
res-nenhuma = Nenhuma cobrança nos próximos 7 dias.
res-por-categoria = Por categoria (por mês)
res-lista-com-erro = Não foi possível ler a sua lista de subscrições, por isso aparece vazia. Foi guardada uma cópia do ficheiro, tal como estava, em:

## Lista
lista-lead = Clique numa subscrição para a editar, suspender ou cancelar.
lista-filtro = Filtrar a lista
filtro-todas = Todas
filtro-ativas = Ativas
filtro-teste = Experimentais
filtro-canceladas = Canceladas e suspensas
lista-acrescentar = Acrescentar
lista-nada = Nenhuma subscrição neste filtro.
lista-proxima = próxima { $quando }

## Editar
ed-titulo-nova = Nova subscrição
ed-sub-nova = Preencha o nome e o valor; o resto é opcional.
ed-precos = Preço: { $precos }
ed-preco-desde = { $valor } desde { $data }
ed-vista = Última cobrança vista no extrato a { $data }.
ed-a-mao = Acrescentada à mão.
ed-nome = Nome
ed-nome-ex = Ex.: Netflix, Spotify, ginásio
ed-cobra = Cobra
ed-sit-teste = Período experimental
ed-sit-cancelada = Cancelada
ed-teste-acaba = Fim do período experimental
ed-cancelada-em = Cancelada a
ed-como-paga = Forma de pagamento
ed-como-paga-ex = Ex.: Visa terminado em 1234, MB WAY, débito direto (nunca o número completo do cartão)
ed-responsavel-ex = Ex.: Inês
ed-centro-ex = Ex.: Casa, Escritório
ed-notas-ex = Ex.: plano familiar, partilhado com o Tiago
ed-onde-cancelar = Onde cancelar:
ed-erro-valor = Verifique o valor (ex.: { $exemplo }).
ed-tirar-da-lista = Tirar da lista
ed-tirar-pergunta = Tirar da lista? (Não cancela no serviço.)
ed-tirar = Tirar
ed-nao = Não
ed-cancelar-esta = Cancelar esta subscrição
ed-salvar = Guardar

## Ler extrato
imp-titulo = Ler o extrato do banco
imp-lead = Descarregue o extrato da conta ou do cartão na aplicação ou no site do banco, em OFX ou CSV, e traga-o para aqui. Quantos mais meses, melhor: com 3 a 6 meses o programa encontra o que é mensal; com mais de um ano, também o que é anual.
imp-arraste = Arraste os ficheiros OFX ou CSV para aqui
imp-lendo = A ler o extrato…
imp-varios = Pode trazer vários de uma vez: meses diferentes, conta e cartão. O mesmo movimento em dois ficheiros conta uma só vez.
imp-escolher = Escolher ficheiros
imp-moeda-dica = Moeda quando o ficheiro não a indica
imp-onde-titulo = Onde obter o extrato
imp-onde-texto = Na aplicação do banco: Extrato › Exportar (ou Partilhar) › OFX ou CSV. No site do banco, procure uma opção como "Guardar em OFX/Money" ou "Excel/CSV". Para o cartão: Extrato do cartão › Exportar.
imp-pdf-titulo = Só tem PDF?
imp-pdf-texto = O PDF não serve: é a imagem da página, sem os dados. Procure a opção OFX ou CSV; quase todos os bancos a têm, por vezes com o nome Money ou Excel.
imp-nada-sai-titulo = Nada sai do computador
imp-nada-sai-texto = O ficheiro é lido neste computador e não fica guardado. Só fica o que escolher pôr na lista.
imp-lidos = { $n ->
    [1] { $qtd } movimento lido
   *[other] { $qtd } movimentos lidos
}
imp-lidos-periodo = { $n ->
    [1] { $qtd } movimento lido, de { $de } a { $ate }
   *[other] { $qtd } movimentos lidos, de { $de } a { $ate }
}
imp-atualizadas = { $n ->
    [1] { $qtd } subscrição da lista atualizada com as cobranças do extrato.
   *[other] { $qtd } subscrições da lista atualizadas com as cobranças do extrato.
}
imp-subiu = { $nome } subiu de { $de } para { $para }.
imp-apos = { $n ->
    [1] { $nome } cobrou uma vez depois do cancelamento: veja em Avisos.
   *[other] { $nome } cobrou { $qtd } vezes depois do cancelamento: veja em Avisos.
}
imp-guardadas = { $n ->
    [1] { $qtd } subscrição guardada na lista.
   *[other] { $qtd } subscrições guardadas na lista.
}
imp-ver-resumo = Ver o resumo
imp-achei = { $n ->
    [1] Encontrei { $qtd } cobrança que se repete
   *[other] Encontrei { $qtd } cobranças que se repetem
}
imp-marque = Marque o que quer guardar. Contas da casa e transferências para pessoas também aparecem: marque "Não é subscrição" e não voltam a aparecer.
imp-nada-novo = Nenhuma cobrança nova que se repita nestes extratos.
conf-alta = Grande certeza
conf-media = Verifique
conf-baixa = Só uma cobrança
imp-periodo-a-confirmar = Período por confirmar
imp-subiu-de = Subiu de { $valor }
imp-parou = Deixou de cobrar
imp-ultima = última a { $data }
imp-proxima-por-volta = próxima por volta de { $data }
imp-nao-e = Não é subscrição
imp-guardar = Guardar { $assinaturas }
imp-guardar-escolhas = Guardar escolhas
imp-depois = Pode mudar tudo mais tarde, na Lista.
imp-parcelados = Compras a prestações
imp-parcelados-sub = Não são subscrições: terminam sozinhas na última prestação.
imp-parcela = prestação { $parcela } de { $total } a { $data }
imp-faltam = faltam { $valor }
dlg-extratos = Escolha os extratos (OFX ou CSV)
dlg-filtro-extratos = Extratos
dlg-filtro-todos = Todos os ficheiros

## Calendário
cal-titulo = O que vai ser cobrado
cal-lead = As cobranças previstas para os próximos 60 dias, dia a dia, segundo as datas das cobranças anteriores.
cal-proximos = { $n ->
   *[other] Próximos { $qtd } dias
}
cal-cobrancas = Cobranças
cal-nada = Nenhuma cobrança prevista nos próximos 60 dias.
cal-fim-teste = fim do período experimental: primeira cobrança
cal-teste-acaba = Fim do período experimental

## Avisos
av-titulo = Avisos de hoje
av-lead = Períodos experimentais a terminar, renovações anuais, aumentos de preço e cobranças depois de cancelar.
av-nada = Nada a avisar hoje.
av-como-cancelar = Como cancelar
av-editar = Editar
av-mudar-ativa = Mudar para Ativa
av-como = Como avisar
av-antecedencia = Antecedência
av-antecedencia-sub = As anuais e semestrais avisam com 30 dias, e o fim do período experimental com 3.
av-dias-antes = { $n ->
    [1] { $qtd } dia de antecedência
   *[other] { $qtd } dias de antecedência
}
av-ao-ligar = Avisar ao ligar o computador
av-ao-ligar-sub = Ao iniciar sessão no Windows, o programa verifica a lista e só abre se houver algo a avisar (uma vez por dia). Não fica sempre a correr.

## Cancelar
canc-titulo = Cancelar uma subscrição
canc-lead = Veja onde cancelar, registe a data e, se voltarem a cobrar, peça o reembolso com uma carta pronta.
canc-vazia = Ainda não há subscrições na lista.
canc-onde = Onde cancelar { $nome }
canc-onde-generico = Procure no site ou na aplicação do serviço: Conta, Subscrição ou Plano. Se subscreveu pelo telemóvel, o cancelamento costuma ser feito na loja (App Store ou Google Play). Apagar a aplicação não cancela.
canc-site-oficial = Abrir o site oficial
canc-ja-cancelou = Já cancelou?
canc-ja-cancelou-sub = Marque com a data: sai dos totais e, se aparecer uma cobrança depois, no próximo extrato, recebe um aviso.
canc-marcar = Marcar como cancelada
canc-cancelada-em = Cancelada a { $data }.
canc-cobrou-depois = { $n ->
    [1] Depois disso cobrou { $qtd } vez: peça o reembolso.
   *[other] Depois disso cobrou { $qtd } vezes: peça o reembolso.
}
canc-nenhuma-depois = Nenhuma cobrança depois disso.
canc-escrever-titulo = Escrever uma carta
carta-tipo-cancelamento = Pedir o cancelamento
carta-tipo-cancelamento-sub = Para o serviço, pelo chat, e-mail ou formulário dele.
carta-tipo-estorno = Pedir o reembolso
carta-tipo-estorno-sub = Para o serviço: cobrança depois de cancelar ou em duplicado.
carta-tipo-contestacao = Contestar no cartão
carta-tipo-contestacao-sub = Para o banco, quando o serviço não resolve.
canc-seu-nome = O seu nome
canc-conta = E-mail ou nome de utilizador da conta
canc-protocolo = N.º de processo (se tiver)
canc-cartao = Banco e últimos dígitos do cartão
canc-idioma = Idioma da carta
canc-escrever = Escrever a carta
canc-escrever-de-novo = Escrever de novo
canc-copiar = Copiar
canc-copiado = Copiado
canc-nao-copiou = Não foi possível copiar. Selecione o texto e use Ctrl+C.
canc-modelo = É um modelo: verifique os dados e ajuste o texto antes de enviar.

## Relatório
relp-sub = O relatório abre no navegador para imprimir ou guardar em PDF: a lista, os totais por categoria e os próximos 30 dias. A folha de cálculo (CSV) abre no Excel, para a contabilidade ou para dividir as contas da casa.
relp-empresa = Empresa ou gabinete (opcional)
relp-empresa-ex = Ex.: Contabilidade Exemplo, Lda.
relp-feito-por = Elaborado por (opcional)
relp-feito-por-ex = Ex.: Joana Ferreira Matos
relp-salvo = Guardado em { $arquivo } e aberto. Para o ter em PDF, mande imprimir e escolha "Guardar como PDF".
relp-pasta = Abrir a pasta dos relatórios
relp-planilha = Folha de cálculo (CSV)
relp-relatorio = Relatório

## Dados de exemplo
ex-nome = Rui Miguel Costa
ex-email = rui@exemplo.pt
ex-cartao = Visa terminado em 1234
