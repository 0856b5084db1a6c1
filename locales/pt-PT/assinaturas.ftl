### Lumora Subscriptions: frases do motor e da linha de comandos, em português europeu.
### Os ecrãs também leem este ficheiro; uma frase que falte aqui aparece em português do Brasil.

## Quantidades (plural: $n é o número; $qtd, o número escrito na língua)

un-cobrancas = { $n ->
    [1] { $qtd } cobrança
   *[other] { $qtd } cobranças
}
un-assinaturas = { $n ->
    [1] { $qtd } subscrição
   *[other] { $qtd } subscrições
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
    [1] { $qtd } movimento
   *[other] { $qtd } movimentos
}

## Quando

quando-hoje = hoje
quando-amanha = amanhã
quando-em-dias = { $n ->
   *[other] daqui a { $qtd } dias ({ $data })
}
quando-em = a { $data }

## Períodos

periodo-semanal = por semana
periodo-mensal = por mês
periodo-bimestral = de 2 em 2 meses
periodo-trimestral = de 3 em 3 meses
periodo-semestral = de 6 em 6 meses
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
cat-saude = Ginásio e saúde
cat-delivery = Entregas e supermercado
cat-transporte = Transportes e portagens
cat-compras = Clubes de compras
cat-educacao = Cursos e línguas
cat-relacionamento = Encontros
cat-lojas = Lojas de aplicações
cat-banco = Comissões do banco e do cartão
cat-outros = Outros

## Estado

sit-ativa = Ativa
sit-teste-ate = Período experimental até { $data }
sit-pausada = Suspensa
sit-cancelada-em = Cancelada a { $data }

## Avisos

alerta-apos-titulo = { $nome } cobrou depois do cancelamento
alerta-apos-texto = Cancelou a { $data } e o extrato mostra { $n ->
    [1] { $qtd } cobrança
   *[other] { $qtd } cobranças
} depois disso, num total de { $total }. Peça o reembolso ao serviço e, se não resolver, conteste junto do banco ou do emissor do cartão. A carta já está pronta em Cancelar.
alerta-teste-acabando-titulo = O período experimental de { $nome } termina { $quando }
alerta-teste-acabando-texto = Depois disso passa a ser cobrado { $valor } { $periodo }. Se não quiser continuar, cancele antes. Cancelar no último dia costuma manter o acesso até ao fim do período experimental.
alerta-teste-acabou-titulo = O período experimental de { $nome } terminou
alerta-teste-acabou-texto = Terminou a { $data }: a partir de agora são cobrados { $valor } { $periodo }. Se ainda o usa, mude o estado para Ativa; se não, cancele.
alerta-dobro-titulo = { $nome } cobrou duas vezes
alerta-dobro-texto = A { $data } apareceu uma segunda cobrança de { $valor }, poucos dias depois da anterior. Pode tratar-se de duas contas, de uma mudança de plano ou de um erro: verifique e, se for erro, peça o reembolso.
alerta-aumento-titulo = { $nome } subiu { $pct }
alerta-aumento-texto = Passou de { $de } para { $para } { $periodo } a { $data }: são mais { $ano } por ano. Vale a pena ver se há um plano mais barato ou se ainda compensa.
alerta-renova-titulo = { $nome } renova-se { $quando }
alerta-renova-texto = Renovação de { $valor } ({ $periodo }). As subscrições longas renovam-se sozinhas e muitas vezes pelo preço total: se não quiser continuar, cancele antes; se quiser, veja se há desconto na renovação.
alerta-cobra-titulo = { $nome } cobra { $quando }
alerta-cobra-texto = { $valor }, pago com { $pagamento }
alerta-sobreposicao-titulo = { $n ->
   *[other] { $qtd } subscrições de { $categoria }
}
alerta-sobreposicao-texto = { $nomes }: { $valor } por mês, no total. Pode ir alternando: subscrever um, ver o que lhe interessa e trocar no mês seguinte.
alerta-incluso-titulo = { $base } e { $extras }
alerta-mesmo-titulo = { $nome } aparece { $n ->
   *[other] { $qtd } vezes
}
alerta-mesmo-texto = Pode ser uma conta antiga esquecida, ou o mesmo serviço subscrito no site e na loja do telemóvel. Se for o caso, cancele uma delas.

## Serviço que já vem incluído noutro

incluso-youtube = O YouTube Premium já inclui o YouTube Music: talvez não precise de outro serviço de música.
incluso-microsoft = O Microsoft 365 já inclui 1 TB no OneDrive: talvez não precise de outro armazenamento na nuvem.
incluso-primevideo = O Amazon Prime já inclui parte do Amazon Music; veja se o Unlimited ainda lhe faz falta.

## Nomes que explicam a cobrança (os outros serviços ficam com o nome da marca)

servico-apple = Apple (iCloud, Music, TV+ ou aplicação)
servico-googleplay = Google Play (aplicação Android)
servico-hotmart = Hotmart (curso ou clube)
servico-anuidade = Anuidade do cartão
servico-tarifa = Pacote de comissões do banco

## Onde e como cancelar cada serviço do catálogo

dica-netflix = No site ou na aplicação: Conta › Subscrição › Cancelar subscrição. Continua ativa até ao fim do período já pago.
dica-disney = No navegador: perfil › Conta › Subscrição › Cancelar. Se subscreveu pela App Store, pelo Google Play ou pela operadora, o cancelamento faz-se lá.
dica-max = Em hbomax.com: perfil › Subscrição › Gerir › Cancelar. Se veio num pacote da operadora, cancele com a operadora.
dica-primevideo = Na Amazon: Conta › Gerir a subscrição Prime › Terminar subscrição. Pode escolher terminar no fim do período.
dica-globoplay = Em minhaconta.globo.com › Assinaturas › Cancelar. Se subscreveu pela App Store, pelo Google Play ou pela TV por cabo, é lá que se cancela.
dica-paramount = No site: Conta › Cancelar subscrição. Se veio de um parceiro (operadora, Amazon), cancele com ele.
dica-crunchyroll = No site: perfil › Subscrição › Cancelar.
dica-youtube = No YouTube: foto do perfil › Compras e subscrições › Gerir › Desativar. Inclui o YouTube Music.
dica-twitch = Na Twitch: perfil › Subscrições › escolha o canal › Não renovar.
dica-spotify = No navegador, em spotify.com: Conta › Gerir o plano › Cancelar o Premium.
dica-deezer = No navegador: Definições da conta › Gerir a minha subscrição › Cancelar.
dica-amazonmusic = Na Amazon: Conta › Subscrições › Amazon Music Unlimited › Cancelar.
dica-audible = No site da Audible: Conta › Detalhes da conta › Cancelar subscrição. Gaste os créditos antes.
dica-kindle = Na Amazon: Conta › Subscrições › Kindle Unlimited › Cancelar.
dica-apple = Cobrança da Apple: pode ser iCloud+, Apple Music, Apple TV+ ou a subscrição de uma aplicação comprada no iPhone. Para ver qual é e cancelar: no iPhone, Definições › o seu nome › Subscrições; no computador, apps.apple.com/account/subscriptions.
dica-googleplay = Cobrança do Google Play: é a subscrição de uma aplicação do telemóvel Android. Para ver qual é e cancelar: Play Store › foto do perfil › Pagamentos e subscrições › Subscrições, ou play.google.com/store/account/subscriptions.
dica-googleone = Em one.google.com › Definições › Cancelar subscrição. Antes, confirme se o que tem guardado cabe nos 15 GB gratuitos.
dica-dropbox = No navegador: foto do perfil › Definições › Plano › Cancelar plano.
dica-microsoft = Em account.microsoft.com/services: Gerir › Cancelar subscrição (ou desativar a faturação recorrente). Inclui 1 TB no OneDrive.
dica-xbox = Em account.microsoft.com/services: Game Pass › Gerir › Cancelar subscrição.
dica-playstation = Na consola ou no site: Definições da conta › Gestão de subscrições › Desativar a renovação automática.
dica-nintendo = Em accounts.nintendo.com › Loja › Definições de renovação automática.
dica-adobe = Em account.adobe.com › Planos › Gerir plano › Cancelar. Atenção: o plano anual pago mensalmente pode ter uma penalização se for cancelado antes do fim do ano.
dica-canva = No Canva: Definições › Faturação e planos › Cancelar subscrição.
dica-chatgpt = No ChatGPT: perfil › Definições › Conta › Gerir › Cancelar o plano.
dica-github = Em github.com › Settings › Billing and plans › cancelar ou reduzir o plano.
dica-notion = No Notion: Definições › Faturação › mudar para o plano gratuito.
dica-zoom = Em zoom.us › Conta › Faturação › Cancelar subscrição.
dica-linkedin = No LinkedIn: Eu › Aceder às minhas vantagens Premium › Gerir subscrição › Cancelar.
dica-norton = Em my.norton.com › As minhas subscrições › desativar a renovação automática. Os antivírus costumam renovar-se sozinhos por um preço mais alto do que o da compra.
dica-mcafee = Em mcafee.com › A minha conta › Subscrições › desativar a renovação automática.
dica-kaspersky = Em my.kaspersky.com › Subscrições › desativar a renovação automática.
dica-smartfit = Na aplicação ou no site da Smart Fit, na área do aluno; veja no contrato o pré-aviso e as regras do plano anual.
dica-wellhub = Na aplicação: Perfil › O meu plano › Cancelar plano. Se o desconto vem da empresa, ela pode ter regras próprias.
dica-totalpass = Na aplicação da TotalPass: Perfil › Plano › Cancelar.
dica-strava = No navegador: Definições › A minha conta › Gerir subscrição.
dica-ifood = Na aplicação do iFood: Perfil › Clube iFood › Cancelar assinatura.
dica-rappi = Na aplicação da Rappi: Perfil › Rappi Prime › Cancelar.
dica-uberone = Na aplicação da Uber: Conta › Uber One › Gerir subscrição › Cancelar.
dica-meli = No Mercado Livre: Meu perfil › Assinaturas › Meli+ › Cancelar.
dica-semparar = Na aplicação ou pela linha de apoio da Sem Parar; devolva o identificador se o contrato o exigir.
dica-veloe = Na aplicação ou pela linha de apoio da Veloe.
dica-conectcar = Na aplicação ou pela linha de apoio da ConectCar.
dica-duolingo = Se subscreveu no telemóvel, cancele na loja (App Store ou Google Play); no site, em Definições › Super Duolingo.
dica-hotmart = Em consumer.hotmart.com › Minhas compras › Assinaturas › Cancelar. O apoio é dado pelo autor do curso.
dica-tinder = Se subscreveu no telemóvel, cancele na loja (App Store ou Google Play). Apagar a aplicação não cancela a subscrição.
dica-bumble = Se subscreveu no telemóvel, cancele na loja (App Store ou Google Play). Apagar a aplicação não cancela a subscrição.
dica-patreon = Em patreon.com › Definições › Subscrições › Editar › Cancelar.
dica-nytimes = Em myaccount.nytimes.com › Subscrição › Cancelar (em alguns países, só por chat).
dica-folha = Pela central do assinante; a lei brasileira obriga a que o cancelamento seja possível pelo mesmo canal da contratação.
dica-estadao = Pela central do assinante; a lei brasileira obriga a que o cancelamento seja possível pelo mesmo canal da contratação.
dica-anuidade = Ligue para o banco ou use a aplicação e peça a isenção da anuidade ou a troca por um cartão sem anuidade. Muitos bancos fazem desconto a quem pede.
dica-tarifa = Peça ao banco uma conta de serviços mínimos (os bancos são obrigados a oferecê-la) ou um pacote mais pequeno. Pode pedi-lo na aplicação ou ao balcão.

## Erros

erro-nao-achada = Subscrição não encontrada.
erro-guardar-lista = Não foi possível guardar a lista ({ $erro }).
erro-sem-nome = Dê um nome à subscrição.
erro-valor = Verifique o valor.
erro-moeda = Verifique a moeda.
erro-dia = O dia de cobrança vai de 1 a 31.
erro-formato-pdf = Ficheiro PDF: exporte o extrato em OFX ou CSV na aplicação ou no site do banco.
erro-formato-xlsx = Ficheiro do Excel (.xlsx): exporte o extrato em OFX ou CSV na aplicação ou no site do banco.
erro-formato-xls = Ficheiro do Excel antigo (.xls): exporte o extrato em OFX ou CSV na aplicação ou no site do banco.
erro-formato-imagem = Ficheiro de imagem: exporte o extrato em OFX ou CSV na aplicação ou no site do banco.
erro-sem-lancamentos = Não encontrei movimentos (data, descrição e valor) neste ficheiro.
erro-vazio = O ficheiro está vazio.
erro-grande-demais = Ficheiro demasiado grande para ser um extrato.
erro-abrir = Não foi possível abrir o ficheiro ({ $erro }).
erro-so-windows = Só no Windows.
erro-tarefa-criar = O Windows não criou a tarefa: { $erro }
erro-tarefa-apagar = O Windows não apagou a tarefa: { $erro }
erro-endereco = Endereço não permitido.
erro-janela-parou = A janela do Lumora Subscriptions deixou de funcionar várias vezes seguidas e o programa vai fechar. A sua lista fica como foi guardada pela última vez. Se voltar a acontecer, feche outros programas para libertar memória e abra o Lumora Subscriptions novamente.

## Cartas (a língua da carta pode ser diferente da do ecrã)

carta-lacuna-conta = [e-mail ou nome de utilizador da conta]
carta-lacuna-nome = [o seu nome]
carta-lacuna-cartao = [banco e últimos dígitos do cartão]
carta-lacuna-lista = - [data]: [valor] ([descrição no extrato])
carta-lacuna-total = [total]
carta-protocolo = (referência { $protocolo })
carta-cancelamento-assunto = Cancelamento da subscrição { $servico }
carta-cancelamento-texto =
    Cara equipa { $servico },

    Venho pedir o cancelamento da minha subscrição { $servico }, associada à conta { $conta }, com efeitos a partir de hoje, { $hoje }.

    Peço ainda:
    1. a confirmação escrita do cancelamento, com número de referência;
    2. que não seja feita nenhuma nova cobrança a partir desta data;
    3. o reembolso proporcional do período já pago e não utilizado, quando os termos ou a lei o permitirem.

    Com os melhores cumprimentos,
    { $nome }
carta-estorno-assunto = Pedido de reembolso: cobrança indevida de { $servico }
carta-estorno-cancelei = Cancelei a subscrição a { $data }{ $protocolo }.
carta-estorno-texto =
    Cara equipa { $servico },

    { $cancelou }A conta { $conta } recebeu as cobranças abaixo, que considero indevidas:

    { $lista }

    Total: { $total }.

    Peço o reembolso deste valor no mesmo meio de pagamento ({ $cartao }), a confirmação escrita com número de referência e que não sejam feitas novas cobranças.

    Se não obtiver resposta no prazo de 5 dias úteis, vou contestar as cobranças junto do banco emissor do cartão.

    Com os melhores cumprimentos,
    { $nome }
carta-contestacao-assunto = Contestação de pagamento: { $servico }
carta-contestacao-cancelada = A subscrição foi cancelada a { $data }{ $protocolo }, antes destas cobranças.
carta-contestacao-texto =
    Exmos. Senhores,

    Venho contestar as cobranças abaixo, feitas no meu cartão { $cartao } pelo comerciante { $servico }:

    { $lista }

    Total: { $total }.

    { $cancelou }Já pedi o reembolso diretamente ao comerciante e não obtive resposta satisfatória. Peço a abertura da contestação, a devolução do valor e o bloqueio de novas cobranças recorrentes deste comerciante no meu cartão.

    Posso enviar o comprovativo do cancelamento e as conversas com o apoio ao cliente.

    Com os melhores cumprimentos,
    { $nome }

## Relatório e folha de cálculo

rel-titulo = Subscrições
rel-de = Relatório de { $data }
rel-feito-por = elaborado por { $nome }
rel-por-mes-moeda = Por mês ({ $moeda })
rel-economia = Poupança com cancelamentos
rel-valor-por-mes = { $valor }/mês
rel-assinaturas = Subscrições
rel-ativas = { $n ->
    [1] { $qtd } ativa
   *[other] { $qtd } ativas
}
rel-em-teste = { $n ->
   *[other] { $qtd } em período experimental
}
rel-pausadas = { $n ->
    [1] { $qtd } suspensa
   *[other] { $qtd } suspensas
}
rel-canceladas = { $n ->
    [1] { $qtd } cancelada
   *[other] { $qtd } canceladas
}
rel-todas = Todas as subscrições
rel-por-categoria = Por categoria ({ $moeda })
rel-proximos-30 = Próximos 30 dias
rel-fim-do-teste = fim do período experimental
rel-rodape = Os valores por mês somam subscrições de períodos diferentes (a anual a dividir por 12, a semanal vezes 52 a dividir por 12). As datas são previsões feitas a partir das cobranças anteriores: o serviço pode mudar o dia. Gerado pelo Lumora Subscriptions { $versao } no próprio computador, sem enviar nada para a Internet.
rel-pdf = Para guardar em PDF: Imprimir › Guardar como PDF.
col-assinatura = Subscrição
col-categoria = Categoria
col-moeda = Moeda
col-valor = Valor
col-periodo = Período
col-por-mes = Por mês
col-por-ano = Por ano
col-proxima = Próxima cobrança
col-situacao = Estado
col-pagamento = Pagamento
col-responsavel = Responsável
col-centro-de-custo = Centro de custo
col-notas = Notas
col-data = Data

## Linha de comandos

cli-sobre = Lumora Subscriptions: encontra as subscrições nos extratos do banco e do cartão (OFX e CSV) e avisa antes das cobranças. Nada sai do seu computador.
cli-ajuda-analisar = Lê os extratos e mostra as cobranças que se repetem, sem alterar a lista.
cli-ajuda-importar = Lê os extratos e junta o que encontrou à sua lista de subscrições.
cli-ajuda-listar = Mostra a lista de subscrições com os totais por mês e por ano.
cli-ajuda-avisos = Mostra os avisos de hoje: períodos experimentais a terminar, renovações, aumentos e cobranças em duplicado.
cli-ajuda-relatorio = Cria o relatório em HTML na pasta de relatórios.
cli-ajuda-planilha = Cria a folha de cálculo CSV na pasta de relatórios.
cli-arg-idioma = Língua das mensagens: pt-BR, pt-PT, en, es, fr, de, it, ja ou ar.
cli-arg-hoje = Data de hoje, no formato AAAA-MM-DD (para testes).
cli-arg-arquivos = Ficheiros de extrato, em OFX ou CSV.
cli-arg-moeda = Moeda dos extratos que não indicam a sua (por omissão, BRL).
cli-arg-simular = Mostra o que mudaria, sem guardar nada.
cli-arg-destino = Pasta onde guardar o ficheiro.
cli-data-invalida = Data inválida: use AAAA-MM-DD.
cli-diga-extratos = Indique os extratos a ler (ficheiros OFX ou CSV).
cli-arquivo-lido = { $caminho }: { $lancamentos } lidos
cli-fatura-cartao = extrato do cartão de crédito
cli-arquivo-periodo = de { $de } a { $ate }
cli-repetem = { $n ->
    [1] { $qtd } cobrança que se repete
   *[other] { $qtd } cobranças que se repetem
}
cli-confira = (a verificar)
cli-uma-so = só uma cobrança até agora
cli-vezes-proxima = { $vezes }; a próxima deve ser a { $data }
cli-subiu-de = subiu de { $valor }
cli-parou = deixou de cobrar
cli-parcelados = Compras a prestações:
cli-parcela = prestação { $parcela } de { $total }: { $valor } (faltam { $falta })
cli-subiu = { $nome } subiu de { $de } para { $para }.
cli-apos = { $nome } cobrou { $vezes } depois do cancelamento.
cli-resultado = Novas: { $novas }. Atualizadas: { $atualizadas }. A verificar: { $conferir }.
cli-simulacao = Simulação: nada foi guardado.
cli-nao-guardou = Não foi possível guardar a lista: { $erro }
cli-lista-vazia = A lista está vazia. Importe um extrato ou acrescente uma subscrição.
cli-proxima = próxima a { $data }
cli-teste-ate = período experimental até { $data }
cli-pausada = suspensa
cli-cancelada-em = cancelada a { $data }
cli-total = Total em { $moeda }: { $mes } por mês, { $ano } por ano
cli-economia = Poupança com cancelamentos: { $valor } por mês
cli-nada-avisar = Nada a assinalar hoje.
cli-salvo = Guardado em { $caminho }
cli-nao-salvou = Não foi possível guardar: { $erro }
