### Lumora Subscriptions : phrases du moteur et de la ligne de commande, en français.
### Les écrans lisent aussi ce fichier ; une phrase absente ici s’affiche en portugais du Brésil.

## Quantités (pluriel : $n est le nombre ; $qtd, le nombre écrit dans la langue)

un-cobrancas = { $n ->
    [1] { $qtd } prélèvement
   *[other] { $qtd } prélèvements
}
un-assinaturas = { $n ->
    [1] { $qtd } abonnement
   *[other] { $qtd } abonnements
}
un-dias = { $n ->
    [1] { $qtd } jour
   *[other] { $qtd } jours
}
un-vezes = { $n ->
    [1] { $qtd } fois
   *[other] { $qtd } fois
}
un-lancamentos = { $n ->
    [1] { $qtd } opération
   *[other] { $qtd } opérations
}

## Quand

quando-hoje = aujourd’hui
quando-amanha = demain
quando-em-dias = { $n ->
    [1] dans { $qtd } jour ({ $data })
   *[other] dans { $qtd } jours ({ $data })
}
quando-em = le { $data }

## Périodicités

periodo-semanal = par semaine
periodo-mensal = par mois
periodo-bimestral = tous les 2 mois
periodo-trimestral = tous les 3 mois
periodo-semestral = tous les 6 mois
periodo-anual = par an

## Catégories

cat-video = Films et séries
cat-musica = Musique et audio
cat-jogos = Jeux vidéo
cat-nuvem = Stockage en ligne
cat-software = Logiciels et outils
cat-seguranca = Antivirus et sécurité
cat-noticias = Journaux et magazines
cat-leitura = Livres
cat-saude = Sport et santé
cat-delivery = Livraison et courses
cat-transporte = Transport et péage
cat-compras = Clubs d’achat
cat-educacao = Cours et langues
cat-relacionamento = Rencontres
cat-lojas = Boutiques d’applications
cat-banco = Frais de banque et de carte
cat-outros = Autres

## Statut

sit-ativa = Actif
sit-teste-ate = Essai gratuit jusqu’au { $data }
sit-pausada = En pause
sit-cancelada-em = Résilié le { $data }

## Alertes

alerta-apos-titulo = { $nome } a prélevé après la résiliation
alerta-apos-texto = Vous avez résilié le { $data } et le relevé montre { $n ->
    [1] { $qtd } prélèvement
   *[other] { $qtd } prélèvements
} depuis, pour un total de { $total }. Demandez le remboursement au service et, faute de solution, contestez auprès de votre banque. La lettre est prête dans Résilier.
alerta-teste-acabando-titulo = L’essai gratuit de { $nome } se termine { $quando }
alerta-teste-acabando-texto = Ensuite, ce sera un prélèvement de { $valor } { $periodo }. Si vous ne comptez pas continuer, résiliez avant. En résiliant le dernier jour, on garde en général l’accès jusqu’à la fin de l’essai.
alerta-teste-acabou-titulo = L’essai gratuit de { $nome } est terminé
alerta-teste-acabou-texto = Il s’est terminé le { $data } : désormais, c’est un prélèvement de { $valor } { $periodo }. Si vous l’utilisez encore, passez-le en Actif ; sinon, résiliez.
alerta-dobro-titulo = { $nome } a prélevé deux fois
alerta-dobro-texto = Le { $data }, un second prélèvement de { $valor } est apparu à quelques jours du précédent. Il peut s’agir de deux comptes, d’un changement de formule ou d’une erreur : vérifiez et, si c’est une erreur, demandez le remboursement.
alerta-aumento-titulo = { $nome } a augmenté de { $pct }
alerta-aumento-texto = Le prix est passé de { $de } à { $para } { $periodo } le { $data } : cela fait { $ano } de plus par an. Voyez s’il existe une formule moins chère ou si cela vaut encore le coup.
alerta-renova-titulo = { $nome } se renouvelle { $quando }
alerta-renova-texto = Renouvellement de { $valor } ({ $periodo }). Les abonnements longs se renouvellent tout seuls, souvent au prix fort : si vous ne comptez pas continuer, résiliez avant ; sinon, voyez s’il existe une remise au renouvellement.
alerta-cobra-titulo = { $nome } prélève { $quando }
alerta-cobra-texto = { $valor } sur { $pagamento }
alerta-sobreposicao-titulo = { $n ->
   *[other] { $qtd } abonnements dans la catégorie { $categoria }
}
alerta-sobreposicao-texto = { $nomes } : { $valor } par mois à eux tous. Vous pouvez alterner : vous abonner à l’un, regarder ce qui vous intéresse et changer le mois suivant.
alerta-incluso-titulo = { $base } et { $extras }
alerta-mesmo-titulo = { $nome } apparaît { $n ->
   *[other] { $qtd } fois
}
alerta-mesmo-texto = Il peut s’agir d’un ancien compte oublié, ou du même service souscrit sur le site et dans la boutique du téléphone. Si c’est le cas, résiliez-en un.

## Service déjà compris dans un autre

incluso-youtube = YouTube Premium comprend déjà YouTube Music : vous n’avez peut-être pas besoin d’un autre service de musique.
incluso-microsoft = Microsoft 365 comprend déjà 1 To sur OneDrive : vous n’avez peut-être pas besoin d’un autre stockage en ligne.
incluso-primevideo = Amazon Prime comprend déjà une partie d’Amazon Music ; vérifiez si Unlimited vous est encore utile.

## Noms qui expliquent le prélèvement (les autres services gardent le nom de la marque)

servico-apple = Apple (iCloud, Music, TV+ ou une app)
servico-googleplay = Google Play (app Android)
servico-hotmart = Hotmart (cours ou club)
servico-anuidade = Cotisation annuelle de la carte
servico-tarifa = Forfait de frais bancaires

## Où et comment résilier chaque service du catalogue

dica-netflix = Sur le site ou dans l’appli : Compte › Abonnement › Annuler l’abonnement. Il reste actif jusqu’à la fin de la période déjà payée.
dica-disney = Depuis un navigateur : profil › Compte › Abonnement › Résilier. Si vous vous êtes abonné via l’App Store, Google Play ou votre opérateur, la résiliation se fait là-bas.
dica-max = Sur hbomax.com : profil › Abonnement › Gérer › Résilier. S’il fait partie d’une offre d’opérateur, résiliez auprès de l’opérateur.
dica-primevideo = Sur Amazon : Compte › Gérer votre abonnement Prime › Mettre fin à l’abonnement. Vous pouvez choisir de l’arrêter à la fin de la période.
dica-globoplay = Sur minhaconta.globo.com › Assinaturas › Cancelar. Si vous vous êtes abonné via l’App Store, Google Play ou le câble, c’est là-bas qu’il faut résilier.
dica-paramount = Sur le site : Compte › Résilier l’abonnement. S’il vient d’un partenaire (opérateur, Amazon), résiliez auprès de lui.
dica-crunchyroll = Sur le site : profil › Abonnement › Résilier.
dica-youtube = Sur YouTube : photo de profil › Achats et abonnements › Gérer › Désactiver. YouTube Music est compris.
dica-twitch = Sur Twitch : profil › Abonnements › choisissez la chaîne › Ne pas renouveler.
dica-spotify = Depuis un navigateur, sur spotify.com : Compte › Gérer votre abonnement › Annuler Premium.
dica-deezer = Depuis un navigateur : Paramètres du compte › Gérer mon abonnement › Résilier.
dica-amazonmusic = Sur Amazon : Compte › Abonnements › Amazon Music Unlimited › Annuler.
dica-audible = Sur le site d’Audible : Compte › Détails du compte › Résilier l’abonnement. Utilisez vos crédits avant.
dica-kindle = Sur Amazon : Compte › Abonnements › Kindle Unlimited › Annuler.
dica-apple = Prélèvement Apple : il peut s’agir d’iCloud+, d’Apple Music, d’Apple TV+ ou de l’abonnement d’une app achetée sur l’iPhone. Pour savoir lequel et le résilier : sur l’iPhone, Réglages › votre nom › Abonnements ; sur l’ordinateur, apps.apple.com/account/subscriptions.
dica-googleplay = Prélèvement Google Play : c’est l’abonnement d’une app du téléphone Android. Pour savoir laquelle et la résilier : Play Store › photo de profil › Paiements et abonnements › Abonnements, ou play.google.com/store/account/subscriptions.
dica-googleone = Sur one.google.com › Paramètres › Résilier l’abonnement. Avant, vérifiez que vos fichiers tiennent dans les 15 Go gratuits.
dica-dropbox = Depuis un navigateur : photo de profil › Paramètres › Forfait › Annuler le forfait.
dica-microsoft = Sur account.microsoft.com/services : Gérer › Annuler l’abonnement (ou désactiver la facturation récurrente). 1 To sur OneDrive est compris.
dica-xbox = Sur account.microsoft.com/services : Game Pass › Gérer › Annuler l’abonnement.
dica-playstation = Sur la console ou sur le site : Paramètres du compte › Gestion des abonnements › Désactiver le renouvellement automatique.
dica-nintendo = Sur accounts.nintendo.com › Boutique › Paramètres de renouvellement automatique.
dica-adobe = Sur account.adobe.com › Forfaits › Gérer le forfait › Annuler. Attention : le forfait annuel payé mensuellement peut entraîner des frais s’il est résilié avant la fin de l’année.
dica-canva = Dans Canva : Paramètres › Facturation et forfaits › Annuler l’abonnement.
dica-chatgpt = Dans ChatGPT : profil › Paramètres › Compte › Gérer › Annuler l’abonnement.
dica-github = Sur github.com › Settings › Billing and plans › annulez ou réduisez le forfait.
dica-notion = Dans Notion : Paramètres › Facturation › passer au forfait gratuit.
dica-zoom = Sur zoom.us › Compte › Facturation › Annuler l’abonnement.
dica-linkedin = Sur LinkedIn : Vous › Accéder à mes avantages Premium › Gérer l’abonnement › Résilier.
dica-norton = Sur my.norton.com › Mes abonnements › désactiver le renouvellement automatique. Les antivirus se renouvellent souvent tout seuls, à un prix plus élevé qu’à l’achat.
dica-mcafee = Sur mcafee.com › Mon compte › Abonnements › désactiver le renouvellement automatique.
dica-kaspersky = Sur my.kaspersky.com › Abonnements › désactiver le renouvellement automatique.
dica-smartfit = Dans l’appli ou sur le site de Smart Fit, dans l’espace adhérent ; vérifiez dans le contrat le préavis et les règles du forfait annuel.
dica-wellhub = Dans l’appli : Profil › Mon forfait › Résilier. Si la réduction vient de votre entreprise, elle peut avoir ses propres règles.
dica-totalpass = Dans l’appli TotalPass : Perfil › Plano › Cancelar.
dica-strava = Depuis un navigateur : Paramètres › Mon compte › Gérer l’abonnement.
dica-ifood = Dans l’appli iFood : Perfil › Clube iFood › Cancelar assinatura.
dica-rappi = Dans l’appli Rappi : Perfil › Rappi Prime › Cancelar.
dica-uberone = Dans l’appli Uber : Compte › Uber One › Gérer l’abonnement › Résilier.
dica-meli = Sur Mercado Livre : Meu perfil › Assinaturas › Meli+ › Cancelar.
dica-semparar = Dans l’appli ou auprès du service client de Sem Parar ; rendez le badge si le contrat l’exige.
dica-veloe = Dans l’appli ou auprès du service client de Veloe.
dica-conectcar = Dans l’appli ou auprès du service client de ConectCar.
dica-duolingo = Si vous vous êtes abonné sur le téléphone, résiliez dans la boutique (App Store ou Google Play) ; sur le site, dans Paramètres › Super Duolingo.
dica-hotmart = Sur consumer.hotmart.com › Mes achats › Abonnements › Annuler. L’assistance est assurée par le créateur du cours.
dica-tinder = Si vous vous êtes abonné sur le téléphone, résiliez dans la boutique (App Store ou Google Play). Supprimer l’appli ne résilie pas l’abonnement.
dica-bumble = Si vous vous êtes abonné sur le téléphone, résiliez dans la boutique (App Store ou Google Play). Supprimer l’appli ne résilie pas l’abonnement.
dica-patreon = Sur patreon.com › Paramètres › Abonnements › Modifier › Annuler.
dica-nytimes = Sur myaccount.nytimes.com › Abonnement › Résilier (dans certains pays, uniquement par chat).
dica-folha = Auprès du service abonnés ; la loi brésilienne impose que la résiliation soit possible par le même canal que la souscription.
dica-estadao = Auprès du service abonnés ; la loi brésilienne impose que la résiliation soit possible par le même canal que la souscription.
dica-anuidade = Appelez la banque ou passez par l’appli pour demander l’exonération de la cotisation annuelle ou une carte sans cotisation. Beaucoup de banques accordent une remise à qui la demande.
dica-tarifa = Demandez à la banque une offre de services de base sans frais (les banques sont souvent tenues d’en proposer une) ou un forfait plus petit. Cela se fait dans l’appli ou en agence.

## Erreurs

erro-nao-achada = Abonnement introuvable.
erro-guardar-lista = Impossible d’enregistrer la liste ({ $erro }).
erro-sem-nome = Donnez un nom à l’abonnement.
erro-valor = Vérifiez le montant.
erro-moeda = Vérifiez la devise.
erro-dia = Le jour de prélèvement va de 1 à 31.
erro-formato-pdf = Fichier PDF : exportez le relevé en OFX ou CSV depuis l’appli ou le site de la banque.
erro-formato-xlsx = Fichier Excel (.xlsx) : exportez le relevé en OFX ou CSV depuis l’appli ou le site de la banque.
erro-formato-xls = Ancien fichier Excel (.xls) : exportez le relevé en OFX ou CSV depuis l’appli ou le site de la banque.
erro-formato-imagem = Fichier image : exportez le relevé en OFX ou CSV depuis l’appli ou le site de la banque.
erro-sem-lancamentos = Aucune opération (date, libellé et montant) trouvée dans ce fichier.
erro-vazio = Le fichier est vide.
erro-grande-demais = Fichier trop volumineux pour être un relevé.
erro-abrir = Impossible d’ouvrir le fichier ({ $erro }).
erro-so-windows = Uniquement sous Windows.
erro-tarefa-criar = Windows n’a pas créé la tâche : { $erro }
erro-tarefa-apagar = Windows n’a pas supprimé la tâche : { $erro }
erro-endereco = Adresse non autorisée.
erro-janela-parou = La fenêtre de Lumora Subscriptions a cessé de fonctionner plusieurs fois de suite, le programme va donc se fermer. Votre liste reste telle qu’elle a été enregistrée la dernière fois. Si cela se reproduit, fermez d’autres programmes pour libérer de la mémoire, puis rouvrez Lumora Subscriptions.

## Lettres (la langue de la lettre peut différer de celle des écrans)

carta-lacuna-conta = [e-mail ou identifiant du compte]
carta-lacuna-nome = [votre nom]
carta-lacuna-cartao = [banque et derniers chiffres de la carte]
carta-lacuna-lista = - [date]: [montant] ([libellé sur le relevé])
carta-lacuna-total = [total]
carta-protocolo = (référence { $protocolo })
carta-cancelamento-assunto = Résiliation de l’abonnement { $servico }
carta-cancelamento-texto =
    Madame, Monsieur,

    Je vous demande de résilier mon abonnement { $servico }, associé au compte { $conta }, à compter d’aujourd’hui, { $hoje }.

    Je vous demande également :
    1. une confirmation écrite de la résiliation, avec un numéro de référence ;
    2. qu’aucun nouveau prélèvement ne soit effectué à partir de cette date ;
    3. le remboursement au prorata de la période déjà payée et non utilisée, lorsque les conditions ou la loi le permettent.

    Cordialement,
    { $nome }
carta-estorno-assunto = Demande de remboursement : prélèvement injustifié de { $servico }
carta-estorno-cancelei = J’ai résilié l’abonnement le { $data }{ $protocolo }.
carta-estorno-texto =
    Madame, Monsieur,

    { $cancelou }Mon compte { $conta } chez { $servico } a fait l’objet des prélèvements ci-dessous, que j’estime injustifiés :

    { $lista }

    Total : { $total }.

    Je vous demande le remboursement de cette somme sur le même moyen de paiement ({ $cartao }), une confirmation écrite avec un numéro de référence et l’arrêt de tout nouveau prélèvement.

    Sans réponse de votre part sous 5 jours ouvrés, je contesterai ces prélèvements auprès de la banque émettrice de ma carte.

    Cordialement,
    { $nome }
carta-contestacao-assunto = Contestation de paiements par carte : { $servico }
carta-contestacao-cancelada = L’abonnement a été résilié le { $data }{ $protocolo }, avant ces paiements.
carta-contestacao-texto =
    Madame, Monsieur,

    Je souhaite contester les paiements ci-dessous, débités sur ma carte { $cartao } par le commerçant { $servico } :

    { $lista }

    Total : { $total }.

    { $cancelou }J’ai déjà demandé le remboursement directement au commerçant, sans succès. Je vous demande d’ouvrir une contestation, de me rembourser ce montant et de bloquer tout nouveau prélèvement récurrent de ce commerçant sur ma carte.

    Je peux vous transmettre la preuve de la résiliation et mes échanges avec le service client.

    Cordialement,
    { $nome }

## Rapport et tableur

rel-titulo = Abonnements
rel-de = Rapport du { $data }
rel-feito-por = établi par { $nome }
rel-por-mes-moeda = Par mois ({ $moeda })
rel-economia = Économies grâce aux résiliations
rel-valor-por-mes = { $valor }/mois
rel-assinaturas = Abonnements
rel-ativas = { $n ->
    [1] { $qtd } actif
   *[other] { $qtd } actifs
}
rel-em-teste = { $n ->
   *[other] { $qtd } en essai
}
rel-pausadas = { $n ->
   *[other] { $qtd } en pause
}
rel-canceladas = { $n ->
    [1] { $qtd } résilié
   *[other] { $qtd } résiliés
}
rel-todas = Tous les abonnements
rel-por-categoria = Par catégorie ({ $moeda })
rel-proximos-30 = Les 30 prochains jours
rel-fim-do-teste = fin de l’essai gratuit
rel-rodape = Les montants mensuels additionnent des abonnements de périodicités différentes (l’annuel divisé par 12, l’hebdomadaire multiplié par 52 puis divisé par 12). Les dates sont des prévisions établies à partir des prélèvements précédents : le service peut changer de jour. Généré par Lumora Subscriptions { $versao } sur votre propre ordinateur, sans rien envoyer sur Internet.
rel-pdf = Pour enregistrer en PDF : Imprimer › Enregistrer au format PDF.
col-assinatura = Abonnement
col-categoria = Catégorie
col-moeda = Devise
col-valor = Montant
col-periodo = Périodicité
col-por-mes = Par mois
col-por-ano = Par an
col-proxima = Prochain prélèvement
col-situacao = Statut
col-pagamento = Paiement
col-responsavel = Responsable
col-centro-de-custo = Centre de coûts
col-notas = Notes
col-data = Date

## Ligne de commande

cli-sobre = Lumora Subscriptions : trouve les abonnements dans les relevés de banque et de carte (OFX et CSV) et prévient avant les prélèvements. Rien ne quitte votre ordinateur.
cli-ajuda-analisar = Lit les relevés et affiche les prélèvements qui se répètent, sans toucher à la liste.
cli-ajuda-importar = Lit les relevés et ajoute ce qui a été trouvé à votre liste d’abonnements.
cli-ajuda-listar = Affiche la liste des abonnements avec les totaux par mois et par an.
cli-ajuda-avisos = Affiche les alertes du jour : essais qui se terminent, renouvellements, hausses de prix et prélèvements en double.
cli-ajuda-relatorio = Crée le rapport HTML dans le dossier des rapports.
cli-ajuda-planilha = Crée le tableau CSV dans le dossier des rapports.
cli-arg-idioma = Langue des messages : pt-BR, pt-PT, en, es, fr, de, it, ja ou ar.
cli-arg-hoje = Date du jour, au format AAAA-MM-JJ (pour les tests).
cli-arg-arquivos = Fichiers de relevé, en OFX ou CSV.
cli-arg-moeda = Devise des relevés qui n’indiquent pas la leur (par défaut, BRL).
cli-arg-simular = Affiche ce qui changerait, sans rien enregistrer.
cli-arg-destino = Dossier où enregistrer le fichier.
cli-data-invalida = Date non valide : utilisez AAAA-MM-JJ.
cli-diga-extratos = Indiquez les relevés à lire (fichiers OFX ou CSV).
cli-arquivo-lido = { $caminho } : { $lancamentos } lues
cli-fatura-cartao = relevé de carte de crédit
cli-arquivo-periodo = du { $de } au { $ate }
cli-repetem = { $n ->
    [1] { $qtd } prélèvement qui se répète
   *[other] { $qtd } prélèvements qui se répètent
}
cli-confira = (à vérifier)
cli-uma-so = un seul prélèvement pour l’instant
cli-vezes-proxima = { $vezes } ; le prochain est attendu le { $data }
cli-subiu-de = en hausse par rapport à { $valor }
cli-parou = ne prélève plus
cli-parcelados = Achats en plusieurs fois :
cli-parcela = échéance { $parcela } sur { $total } : { $valor } (reste { $falta })
cli-subiu = { $nome } est passé de { $de } à { $para }.
cli-apos = { $nome } a prélevé { $vezes } après la résiliation.
cli-resultado = Nouveaux : { $novas }. Mis à jour : { $atualizadas }. À vérifier : { $conferir }.
cli-simulacao = Simulation : rien n’a été enregistré.
cli-nao-guardou = Impossible d’enregistrer la liste : { $erro }
cli-lista-vazia = La liste est vide. Importez un relevé ou ajoutez un abonnement.
cli-proxima = prochain prélèvement le { $data }
cli-teste-ate = essai gratuit jusqu’au { $data }
cli-pausada = en pause
cli-cancelada-em = résilié le { $data }
cli-total = Total en { $moeda } : { $mes } par mois, { $ano } par an
cli-economia = Économies grâce aux résiliations : { $valor } par mois
cli-nada-avisar = Rien à signaler aujourd’hui.
cli-salvo = Enregistré dans { $caminho }
cli-nao-salvou = Impossible d’enregistrer : { $erro }
