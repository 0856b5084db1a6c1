### Lumora Subscriptions: frases do motor e da linha de comando, em português do Brasil.
### As telas também leem este arquivo; a frase que faltar em outro idioma sai daqui, em português do Brasil.

## Quantidades (plural: $n é o número; $qtd, o número escrito no idioma)

un-cobrancas = { $n ->
    [1] { $qtd } cobrança
   *[other] { $qtd } cobranças
}
un-assinaturas = { $n ->
    [1] { $qtd } assinatura
   *[other] { $qtd } assinaturas
}
un-dias = { $n ->
    [1] { $qtd } dia
   *[other] { $qtd } dias
}
un-vezes = { $n ->
    [1] { $qtd } vez
   *[other] { $qtd } vezes
}
un-lancamentos = { $n ->
    [1] { $qtd } lançamento
   *[other] { $qtd } lançamentos
}

## Quando

quando-hoje = hoje
quando-amanha = amanhã
quando-em-dias = { $n ->
   *[other] em { $qtd } dias ({ $data })
}
quando-em = em { $data }

## Períodos

periodo-semanal = por semana
periodo-mensal = por mês
periodo-bimestral = a cada 2 meses
periodo-trimestral = a cada 3 meses
periodo-semestral = a cada 6 meses
periodo-anual = por ano

## Categorias

cat-video = Filmes e séries
cat-musica = Música e áudio
cat-jogos = Jogos
cat-nuvem = Armazenamento na nuvem
cat-software = Programas e ferramentas
cat-seguranca = Antivírus e segurança
cat-noticias = Jornais e revistas
cat-leitura = Livros
cat-saude = Academia e saúde
cat-delivery = Delivery e mercado
cat-transporte = Transporte e pedágio
cat-compras = Clubes de compras
cat-educacao = Cursos e idiomas
cat-relacionamento = Encontros
cat-lojas = Lojas de aplicativos
cat-banco = Tarifas do banco e do cartão
cat-outros = Outros

## Situação

sit-ativa = Ativa
sit-teste-ate = Teste grátis até { $data }
sit-pausada = Pausada
sit-cancelada-em = Cancelada em { $data }

## Avisos

alerta-apos-titulo = { $nome } cobrou depois do cancelamento
alerta-apos-texto = Você cancelou em { $data } e o extrato mostra { $n ->
    [1] { $qtd } cobrança
   *[other] { $qtd } cobranças
} depois disso, somando { $total }. Peça o estorno ao serviço e, se não resolver, conteste com o banco ou o cartão. A carta está pronta em Cancelar.
alerta-teste-acabando-titulo = O teste grátis de { $nome } acaba { $quando }
alerta-teste-acabando-texto = Depois disso vira cobrança de { $valor } { $periodo }. Se não for continuar, cancele antes. Cancelar no último dia costuma manter o acesso até o fim do teste.
alerta-teste-acabou-titulo = O teste grátis de { $nome } acabou
alerta-teste-acabou-texto = Acabou em { $data }: a partir de agora é cobrança de { $valor } { $periodo }. Se ainda usa, mude para Ativa; se não, cancele.
alerta-dobro-titulo = { $nome } cobrou duas vezes
alerta-dobro-texto = Em { $data } apareceu uma segunda cobrança de { $valor } a poucos dias da outra. Pode ser duas contas, troca de plano ou erro: confira e peça o estorno se for erro.
alerta-aumento-titulo = { $nome } subiu { $pct }
alerta-aumento-texto = Passou de { $de } para { $para } { $periodo } em { $data }: são { $ano } a mais por ano. Vale ver se existe um plano mais barato ou se ainda compensa.
alerta-renova-titulo = { $nome } renova { $quando }
alerta-renova-texto = Renovação de { $valor } ({ $periodo }). Assinaturas longas renovam sozinhas e muitas vezes pelo preço cheio: se não for continuar, cancele antes; se for, veja se há desconto para renovar.
alerta-cobra-titulo = { $nome } cobra { $quando }
alerta-cobra-texto = { $valor } em { $pagamento }
alerta-sobreposicao-titulo = { $n ->
   *[other] { $qtd } assinaturas de { $categoria }
}
alerta-sobreposicao-texto = { $nomes }: { $valor } por mês juntas. Dá para revezar: assinar um, ver o que quer e trocar no mês seguinte.
alerta-incluso-titulo = { $base } e { $extras }
alerta-mesmo-titulo = { $nome } aparece { $n ->
   *[other] { $qtd } vezes
}
alerta-mesmo-texto = Pode ser uma conta antiga esquecida, ou o mesmo serviço assinado pelo site e pela loja do celular. Se for isso, cancele uma.

## Serviço que já vem dentro de outro

incluso-youtube = O YouTube Premium já inclui o YouTube Music: talvez você não precise de outro serviço de música.
incluso-microsoft = O Microsoft 365 já inclui 1 TB no OneDrive: talvez você não precise de outro armazenamento na nuvem.
incluso-primevideo = O Amazon Prime já inclui parte do Amazon Music; confira se o Unlimited ainda faz falta.

## Nomes que explicam a cobrança (os outros serviços ficam com o nome da marca)

servico-apple = Apple (iCloud, Music, TV+ ou app)
servico-googleplay = Google Play (app do Android)
servico-hotmart = Hotmart (curso ou clube)
servico-anuidade = Anuidade do cartão
servico-tarifa = Pacote de tarifas do banco

## Onde e como cancelar cada serviço do catálogo

dica-netflix = No site ou no app: Conta › Assinatura › Cancelar assinatura. Continua até o fim do período já pago.
dica-disney = Pelo navegador: perfil › Conta › Assinatura › Cancelar. Se assinou pela App Store, Google Play ou operadora, o cancelamento é por lá.
dica-max = Em hbomax.com: perfil › Assinatura › Gerenciar › Cancelar. Se veio de um pacote de operadora, cancele com a operadora.
dica-primevideo = Na Amazon: Conta › Gerencie sua assinatura Prime › Encerrar assinatura. Dá para escolher encerrar no fim do período.
dica-globoplay = Em minhaconta.globo.com › Assinaturas › Cancelar. Se assinou pela App Store, Google Play ou TV a cabo, é por lá.
dica-paramount = No site: Conta › Cancelar assinatura. Se veio de um parceiro (operadora, Amazon), cancele com ele.
dica-crunchyroll = No site: perfil › Assinatura › Cancelar.
dica-youtube = No YouTube: foto do perfil › Compras e assinaturas › Gerenciar › Desativar. Inclui o YouTube Music.
dica-twitch = Na Twitch: perfil › Inscrições › escolha o canal › Não renovar.
dica-spotify = Pelo navegador, em spotify.com: Conta › Gerenciar seu plano › Cancelar o Premium.
dica-deezer = Pelo navegador: Configurações da conta › Gerenciar minha assinatura › Cancelar.
dica-amazonmusic = Na Amazon: Conta › Assinaturas › Amazon Music Unlimited › Cancelar.
dica-audible = No site da Audible: Conta › Detalhes da conta › Cancelar assinatura. Use os créditos antes.
dica-kindle = Na Amazon: Conta › Assinaturas › Kindle Unlimited › Cancelar.
dica-apple = Cobrança da Apple: pode ser iCloud+, Apple Music, Apple TV+ ou a assinatura de um app comprado no iPhone. Para ver qual é e cancelar: no iPhone, Ajustes › seu nome › Assinaturas; no computador, apps.apple.com/account/subscriptions.
dica-googleplay = Cobrança do Google Play: é a assinatura de um app do celular Android. Para ver qual é e cancelar: Play Store › foto do perfil › Pagamentos e assinaturas › Assinaturas, ou play.google.com/store/account/subscriptions.
dica-googleone = Em one.google.com › Configurações › Cancelar assinatura. Antes, confira se o que está guardado cabe nos 15 GB grátis.
dica-dropbox = Pelo navegador: foto do perfil › Configurações › Plano › Cancelar plano.
dica-microsoft = Em account.microsoft.com/services: Gerenciar › Cancelar assinatura (ou desligar a cobrança recorrente). Inclui 1 TB no OneDrive.
dica-xbox = Em account.microsoft.com/services: Game Pass › Gerenciar › Cancelar assinatura.
dica-playstation = No console ou no site: Configurações da conta › Gerenciamento de assinaturas › Desligar a renovação automática.
dica-nintendo = Em accounts.nintendo.com › Loja › Configurações de renovação automática.
dica-adobe = Em account.adobe.com › Planos › Gerenciar plano › Cancelar. Atenção: o plano anual pago por mês pode cobrar multa se cancelado antes do fim do ano.
dica-canva = No Canva: Configurações › Cobrança e planos › Cancelar assinatura.
dica-chatgpt = No ChatGPT: perfil › Configurações › Conta › Gerenciar › Cancelar o plano.
dica-github = Em github.com › Settings › Billing and plans › cancelar ou reduzir o plano.
dica-notion = No Notion: Configurações › Cobrança › trocar para o plano grátis.
dica-zoom = Em zoom.us › Conta › Cobrança › Cancelar assinatura.
dica-linkedin = No LinkedIn: Eu › Acessar meus benefícios Premium › Gerenciar assinatura › Cancelar.
dica-norton = Em my.norton.com › Minhas assinaturas › desligar a renovação automática. Antivírus costumam renovar sozinhos por um preço maior que o da compra.
dica-mcafee = Em mcafee.com › Minha conta › Assinaturas › desligar a renovação automática.
dica-kaspersky = Em my.kaspersky.com › Assinaturas › desligar a renovação automática.
dica-smartfit = Pelo app ou pelo site da Smart Fit, na área do aluno; confira no contrato o aviso prévio e a regra do plano anual.
dica-wellhub = No app: Perfil › Meu plano › Cancelar plano. Se o desconto vem da empresa, ela pode ter regras próprias.
dica-totalpass = No app da TotalPass: Perfil › Plano › Cancelar.
dica-strava = Pelo navegador: Configurações › Minha conta › Gerenciar assinatura.
dica-ifood = No app do iFood: Perfil › Clube iFood › Cancelar assinatura.
dica-rappi = No app da Rappi: Perfil › Rappi Prime › Cancelar.
dica-uberone = No app da Uber: Conta › Uber One › Gerenciar assinatura › Cancelar.
dica-meli = No Mercado Livre: Meu perfil › Assinaturas › Meli+ › Cancelar.
dica-semparar = Pelo app ou pela central do Sem Parar; devolva a tag se o contrato pedir.
dica-veloe = Pelo app ou pela central da Veloe.
dica-conectcar = Pelo app ou pela central da ConectCar.
dica-duolingo = Se assinou pelo celular, cancele na loja (App Store ou Google Play); pelo site, em Configurações › Super Duolingo.
dica-hotmart = Em consumer.hotmart.com › Minhas compras › Assinaturas › Cancelar. O suporte é do produtor do curso.
dica-tinder = Se assinou pelo celular, cancele na loja (App Store ou Google Play). Apagar o app não cancela.
dica-bumble = Se assinou pelo celular, cancele na loja (App Store ou Google Play). Apagar o app não cancela.
dica-patreon = Em patreon.com › Configurações › Assinaturas › Editar › Cancelar.
dica-nytimes = Em myaccount.nytimes.com › Assinatura › Cancelar (em alguns países só por chat).
dica-folha = Pela central do assinante; pela lei, o cancelamento tem de ser possível pelo mesmo canal da contratação.
dica-estadao = Pela central do assinante; pela lei, o cancelamento tem de ser possível pelo mesmo canal da contratação.
dica-anuidade = Ligue para o banco ou use o app e peça isenção da anuidade ou a troca por um cartão sem anuidade. Muitos bancos dão desconto a quem pede.
dica-tarifa = Peça ao banco os serviços essenciais sem tarifa (todo banco é obrigado a oferecer) ou um pacote menor. Dá para pedir pelo app ou na agência.

## Erros

erro-nao-achada = Assinatura não encontrada.
erro-guardar-lista = Não foi possível guardar a lista ({ $erro }).
erro-sem-nome = Dê um nome para a assinatura.
erro-valor = Confira o valor.
erro-moeda = Confira a moeda.
erro-dia = O dia de cobrança vai de 1 a 31.
erro-formato-pdf = Arquivo PDF: exporte o extrato em OFX ou CSV no app ou no site do banco.
erro-formato-xlsx = Arquivo do Excel (.xlsx): exporte o extrato em OFX ou CSV no app ou no site do banco.
erro-formato-xls = Arquivo do Excel antigo (.xls): exporte o extrato em OFX ou CSV no app ou no site do banco.
erro-formato-imagem = Arquivo de imagem: exporte o extrato em OFX ou CSV no app ou no site do banco.
erro-sem-lancamentos = Não achei lançamentos (data, descrição e valor) neste arquivo.
erro-vazio = O arquivo está vazio.
erro-grande-demais = Arquivo grande demais para ser um extrato.
erro-abrir = Não deu para abrir o arquivo ({ $erro }).
erro-so-windows = Só no Windows.
erro-tarefa-criar = O Windows não criou a tarefa: { $erro }
erro-tarefa-apagar = O Windows não apagou a tarefa: { $erro }
erro-endereco = Endereço não permitido.
erro-janela-parou = A janela do Lumora Subscriptions parou de funcionar várias vezes seguidas e o programa vai fechar. Sua lista fica como foi guardada pela última vez. Se isso voltar a acontecer, feche outros programas para liberar memória e abra o Lumora Subscriptions de novo.

## Cartas (o idioma da carta pode ser outro que o das telas)

carta-lacuna-conta = [e-mail ou login da conta]
carta-lacuna-nome = [seu nome]
carta-lacuna-cartao = [banco e final do cartão]
carta-lacuna-lista = - [data]: [valor] ([descrição no extrato])
carta-lacuna-total = [total]
carta-protocolo = (protocolo { $protocolo })
carta-cancelamento-assunto = Cancelamento da assinatura { $servico }
carta-cancelamento-texto =
    Olá, equipe { $servico }.

    Peço o cancelamento da minha assinatura { $servico }, da conta { $conta }, a partir de hoje, { $hoje }.

    Peço também:
    1. a confirmação do cancelamento por escrito, com número de protocolo;
    2. que não haja nenhuma nova cobrança a partir desta data;
    3. o reembolso proporcional do período já pago e não usado, quando os termos ou a lei permitirem.

    Pelo Código de Defesa do Consumidor e pelo Decreto nº 11.034/2022, que regula o SAC, o pedido de cancelamento deve ser aceito pelo mesmo canal em que a assinatura foi feita e ter efeito imediato, sem exigência de contato com outro setor.

    Obrigado(a),
    { $nome }
carta-estorno-assunto = Pedido de estorno: cobrança indevida de { $servico }
carta-estorno-cancelei = Cancelei a assinatura em { $data }{ $protocolo }.
carta-estorno-texto =
    Olá, equipe { $servico }.

    { $cancelou }A conta { $conta } recebeu as cobranças abaixo, que considero indevidas:

    { $lista }

    Total: { $total }.

    Peço o estorno desse valor no mesmo meio de pagamento ({ $cartao }), a confirmação por escrito com número de protocolo e que não haja novas cobranças. O Código de Defesa do Consumidor (art. 42, parágrafo único) prevê a devolução em dobro do que foi pago por cobrança indevida, salvo engano justificável.

    Se não houver resposta em até 5 dias úteis, vou contestar as cobranças com o banco emissor do cartão e registrar a reclamação no consumidor.gov.br.

    Obrigado(a),
    { $nome }
carta-contestacao-assunto = Contestação de compra: { $servico }
carta-contestacao-cancelada = A assinatura foi cancelada em { $data }{ $protocolo }, antes dessas cobranças.
carta-contestacao-texto =
    Olá.

    Quero contestar as cobranças abaixo, feitas no meu cartão { $cartao } pelo estabelecimento { $servico }:

    { $lista }

    Total: { $total }.

    { $cancelou }Já pedi o estorno diretamente ao estabelecimento e não fui atendido(a). Peço a abertura da contestação, o estorno do valor e o bloqueio de novas cobranças recorrentes desse estabelecimento no meu cartão.

    Posso enviar o comprovante do cancelamento e as conversas com o atendimento.

    Obrigado(a),
    { $nome }

## Relatório e planilha

rel-titulo = Assinaturas
rel-de = Relatório de { $data }
rel-feito-por = feito por { $nome }
rel-por-mes-moeda = Por mês ({ $moeda })
rel-economia = Economia com cancelamentos
rel-valor-por-mes = { $valor }/mês
rel-assinaturas = Assinaturas
rel-ativas = { $n ->
    [1] { $qtd } ativa
   *[other] { $qtd } ativas
}
rel-em-teste = { $n ->
   *[other] { $qtd } em teste
}
rel-pausadas = { $n ->
    [1] { $qtd } pausada
   *[other] { $qtd } pausadas
}
rel-canceladas = { $n ->
    [1] { $qtd } cancelada
   *[other] { $qtd } canceladas
}
rel-todas = Todas as assinaturas
rel-por-categoria = Por categoria ({ $moeda })
rel-proximos-30 = Próximos 30 dias
rel-fim-do-teste = fim do teste grátis
rel-rodape = Valores por mês somam assinaturas de períodos diferentes (a anual dividida por 12, a semanal vezes 52 dividida por 12). As datas são previsões a partir das cobranças anteriores: o serviço pode mudar o dia. Gerado pelo Lumora Subscriptions { $versao } no próprio computador, sem enviar nada para a internet.
rel-pdf = Para guardar em PDF: Imprimir › Salvar como PDF.
col-assinatura = Assinatura
col-categoria = Categoria
col-moeda = Moeda
col-valor = Valor
col-periodo = Período
col-por-mes = Por mês
col-por-ano = Por ano
col-proxima = Próxima cobrança
col-situacao = Situação
col-pagamento = Pagamento
col-responsavel = Responsável
col-centro-de-custo = Centro de custo
col-notas = Notas
col-data = Data

## Linha de comando

cli-sobre = Lumora Subscriptions: acha as assinaturas nos extratos do banco e do cartão (OFX e CSV) e avisa antes das cobranças. Nada sai do seu computador.
cli-ajuda-analisar = Lê os extratos e mostra as cobranças que se repetem, sem mexer na lista.
cli-ajuda-importar = Lê os extratos e junta o que achou à sua lista de assinaturas.
cli-ajuda-listar = Mostra a lista de assinaturas com os totais por mês e por ano.
cli-ajuda-avisos = Mostra os avisos de hoje: testes acabando, renovações, aumentos e cobranças em dobro.
cli-ajuda-relatorio = Gera o relatório em HTML na pasta de relatórios.
cli-ajuda-planilha = Gera a planilha CSV na pasta de relatórios.
cli-arg-idioma = Idioma das mensagens: pt-BR, pt-PT, en, es, fr, de, it, ja ou ar.
cli-arg-hoje = Data de hoje, no formato AAAA-MM-DD (para testes).
cli-arg-arquivos = Arquivos de extrato, em OFX ou CSV.
cli-arg-moeda = Moeda dos extratos que não dizem a sua (se faltar, BRL).
cli-arg-simular = Mostra o que mudaria, sem guardar nada.
cli-arg-destino = Pasta onde salvar o arquivo.
cli-data-invalida = Data inválida: use AAAA-MM-DD.
cli-diga-extratos = Diga quais extratos ler (arquivos OFX ou CSV).
cli-arquivo-lido = { $caminho }: { $lancamentos } lidos
cli-fatura-cartao = fatura de cartão
cli-arquivo-periodo = de { $de } a { $ate }
cli-repetem = { $n ->
    [1] { $qtd } cobrança que se repete
   *[other] { $qtd } cobranças que se repetem
}
cli-confira = (confira)
cli-uma-so = só uma cobrança até agora
cli-vezes-proxima = { $vezes }; a próxima deve vir em { $data }
cli-subiu-de = subiu de { $valor }
cli-parou = parou de cobrar
cli-parcelados = Compras parceladas:
cli-parcela = parcela { $parcela } de { $total }: { $valor } (faltam { $falta })
cli-subiu = { $nome } subiu de { $de } para { $para }.
cli-apos = { $nome } cobrou { $vezes } depois do cancelamento.
cli-resultado = Novas: { $novas }. Atualizadas: { $atualizadas }. Para conferir: { $conferir }.
cli-simulacao = Simulação: nada foi guardado.
cli-nao-guardou = Não deu para guardar a lista: { $erro }
cli-lista-vazia = A lista está vazia. Importe um extrato ou adicione uma assinatura.
cli-proxima = próxima em { $data }
cli-teste-ate = teste grátis até { $data }
cli-pausada = pausada
cli-cancelada-em = cancelada em { $data }
cli-total = Total em { $moeda }: { $mes } por mês, { $ano } por ano
cli-economia = Economia com cancelamentos: { $valor } por mês
cli-nada-avisar = Nada para avisar hoje.
cli-salvo = Salvo em { $caminho }
cli-nao-salvou = Não deu para salvar: { $erro }
