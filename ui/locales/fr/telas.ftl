# Lumora Subscriptions : phrases propres aux écrans (français).
# Les écrans lisent aussi assinaturas.ftl (catégories, périodicités, conseils de résiliation, alertes et lettres).

## Barre de titre
tb-aviso = Sans mot de passe bancaire : vos relevés sont lus sur cet ordinateur
tb-idioma = Langue
tb-tema = Thème clair ou sombre
tb-minimizar = Réduire
tb-maximizar = Agrandir
tb-fechar = Fermer

## Menu
rail-titulo = Abonnements
nav-resumo = Résumé
nav-resumo-sub = Ce que vous payez
nav-lista = Liste
nav-lista-sub = Tous vos abonnements
nav-importar = Lire un relevé
nav-importar-sub = OFX ou CSV de la banque
nav-calendario = Calendrier
nav-calendario-sub = Prochains prélèvements
nav-avisos = Alertes
nav-avisos-sub = Essais et renouvellements
nav-cancelar = Résilier
nav-cancelar-sub = Où résilier et lettres
rail-relatorio = Rapport et tableur
rail-versao = version { $versao }

## Quand (sur les écrans, sans la date)
quando-em-n-dias = { $n ->
   *[other] dans { $qtd } jours
}

## Étiquettes
tag-teste-ate = Essai jusqu’au { $data }
tag-apos = Prélevé après résiliation
tag-dobro = Prélevé deux fois
tag-subiu = Prix en hausse

## Erreurs
erro-tela-nao-achada = Cet abonnement ne figure plus dans la liste.
erro-tela-disco = Impossible d’enregistrer la liste sur cet ordinateur ({ $erro }).

## Pour commencer
vazio-titulo = Commencez par votre relevé bancaire
vazio-texto = Le programme lit le fichier OFX ou CSV que vous téléchargez depuis votre banque et repère tout seul ce qui revient chaque mois ou chaque année. Sans mot de passe bancaire et sans rien envoyer sur Internet.
vazio-ler = Lire un relevé
vazio-mao = Ajouter à la main

## Résumé
res-titulo-antes = Vous payez{ " " }
res-titulo-depois = { " " }par mois en abonnements
res-lead = Soit { $ano } par an pour { $assinaturas }. Les abonnements annuels sont répartis sur 12 mois.
res-somando = actifs et essais additionnés
res-mais = plus { $valores }
res-se-nada-mudar = si rien ne change
res-ativas = tous actifs
res-em-teste = { $n ->
   *[other] { $qtd } en essai gratuit
}
res-economia = Économies
res-economia-sub = { $n ->
    [1] par mois grâce à { $qtd } résiliation
   *[other] par mois grâce à { $qtd } résiliations
}
res-vazio-titulo = Combien payez-vous en abonnements ?
res-vazio-lead = Apportez le relevé de votre compte ou de votre carte, et le programme additionne tout ce qui revient.
res-atencao = À surveiller
res-ver-avisos = Voir toutes les alertes
res-7-dias = Dans les 7 prochains jours
res-nenhuma = Aucun prélèvement dans les 7 prochains jours.
res-por-categoria = Par catégorie (par mois)
res-lista-com-erro = Impossible de lire votre liste d’abonnements, elle apparaît donc vide. Une copie du fichier, tel qu’il était, a été conservée ici :

## Liste
lista-lead = Cliquez sur un abonnement pour le modifier, le mettre en pause ou le résilier.
lista-filtro = Filtrer la liste
filtro-todas = Tous
filtro-ativas = Actifs
filtro-teste = En essai
filtro-canceladas = Résiliés et en pause
lista-acrescentar = Ajouter
lista-nada = Aucun abonnement pour ce filtre.
lista-proxima = prochain prélèvement { $quando }

## Modifier
ed-titulo-nova = Nouvel abonnement
ed-sub-nova = Indiquez le nom et le montant ; le reste est facultatif.
ed-precos = Prix : { $precos }
ed-preco-desde = { $valor } depuis le { $data }
ed-vista = Dernier prélèvement vu sur un relevé le { $data }.
ed-a-mao = Ajouté à la main.
ed-nome = Nom
ed-nome-ex = Ex. Netflix, Spotify, salle de sport
ed-cobra = Périodicité
ed-sit-teste = Essai gratuit
ed-sit-cancelada = Résilié
ed-teste-acaba = Fin de l’essai le
ed-cancelada-em = Résilié le
ed-como-paga = Moyen de paiement
ed-como-paga-ex = Ex. Visa se terminant par 1234, PayPal, prélèvement SEPA (jamais le numéro complet de la carte)
ed-responsavel-ex = Ex. Camille
ed-centro-ex = Ex. Maison, Bureau
ed-notas-ex = Ex. offre famille, partagée avec Léa
ed-onde-cancelar = Où résilier :
ed-erro-valor = Vérifiez le montant (ex. : { $exemplo }).
ed-tirar-da-lista = Retirer de la liste
ed-tirar-pergunta = Retirer de la liste ? (Cela ne résilie pas l’abonnement.)
ed-tirar = Retirer
ed-nao = Non
ed-cancelar-esta = Résilier cet abonnement
ed-salvar = Enregistrer

## Lire un relevé
imp-titulo = Lire votre relevé bancaire
imp-lead = Téléchargez le relevé de votre compte ou de votre carte dans l’appli ou sur le site de votre banque, au format OFX ou CSV, puis déposez-le ici. Plus il y a de mois, mieux c’est : avec 3 à 6 mois, le programme repère ce qui est mensuel ; avec plus d’un an, aussi ce qui est annuel.
imp-arraste = Faites glisser vos fichiers OFX ou CSV ici
imp-lendo = Lecture du relevé…
imp-varios = Vous pouvez en apporter plusieurs à la fois : des mois différents, compte et carte. Une même opération présente dans deux fichiers ne compte qu’une fois.
imp-escolher = Choisir des fichiers
imp-moeda-dica = Devise si le fichier ne l’indique pas
imp-onde-titulo = Où trouver le relevé
imp-onde-texto = Dans l’appli de la banque : Comptes › Exporter (ou Partager) › OFX ou CSV. Sur le site de la banque, cherchez une option comme « Télécharger au format OFX/Money » ou « Excel/CSV ». Pour la carte : Relevé de carte › Exporter.
imp-pdf-titulo = Vous n’avez qu’un PDF ?
imp-pdf-texto = Le PDF ne convient pas : c’est une image de la page, sans les données. Cherchez l’option OFX ou CSV ; presque toutes les banques la proposent, parfois sous le nom Money ou Excel.
imp-nada-sai-titulo = Rien ne quitte votre ordinateur
imp-nada-sai-texto = Le fichier est lu sur cet ordinateur et n’est pas conservé. Seul ce que vous choisissez d’ajouter à la liste est gardé.
imp-lidos = { $n ->
    [1] { $qtd } opération lue
   *[other] { $qtd } opérations lues
}
imp-lidos-periodo = { $n ->
    [1] { $qtd } opération lue, du { $de } au { $ate }
   *[other] { $qtd } opérations lues, du { $de } au { $ate }
}
imp-atualizadas = { $n ->
    [1] { $qtd } abonnement de la liste mis à jour avec les prélèvements du relevé.
   *[other] { $qtd } abonnements de la liste mis à jour avec les prélèvements du relevé.
}
imp-subiu = { $nome } est passé de { $de } à { $para }.
imp-apos = { $n ->
    [1] { $nome } a prélevé une fois après la résiliation : voir Alertes.
   *[other] { $nome } a prélevé { $qtd } fois après la résiliation : voir Alertes.
}
imp-guardadas = { $n ->
    [1] { $qtd } abonnement ajouté à la liste.
   *[other] { $qtd } abonnements ajoutés à la liste.
}
imp-ver-resumo = Voir le résumé
imp-achei = { $n ->
    [1] { $qtd } prélèvement récurrent trouvé
   *[other] { $qtd } prélèvements récurrents trouvés
}
imp-marque = Cochez ce que vous voulez garder. Les factures du foyer et les virements à des particuliers apparaissent aussi : marquez-les « Pas un abonnement » et ils ne reviendront plus.
imp-nada-novo = Aucun nouveau prélèvement récurrent dans ces relevés.
conf-alta = Très probable
conf-media = À vérifier
conf-baixa = Un seul prélèvement
imp-periodo-a-confirmar = Périodicité à confirmer
imp-subiu-de = Était à { $valor }
imp-parou = Ne prélève plus
imp-ultima = dernier le { $data }
imp-proxima-por-volta = prochain vers le { $data }
imp-nao-e = Pas un abonnement
imp-guardar = Garder { $assinaturas }
imp-guardar-escolhas = Enregistrer mes choix
imp-depois = Vous pourrez tout modifier plus tard dans la Liste.
imp-parcelados = Achats en plusieurs fois
imp-parcelados-sub = Ce ne sont pas des abonnements : ils s’arrêtent d’eux-mêmes à la dernière échéance.
imp-parcela = échéance { $parcela } sur { $total } le { $data }
imp-faltam = reste { $valor }
dlg-extratos = Choisissez les relevés (OFX ou CSV)
dlg-filtro-extratos = Relevés
dlg-filtro-todos = Tous les fichiers

## Calendrier
cal-titulo = Ce qui va être prélevé
cal-lead = Les prélèvements prévus dans les 60 prochains jours, jour par jour, d’après les dates des prélèvements précédents.
cal-proximos = { $n ->
   *[other] { $qtd } prochains jours
}
cal-cobrancas = Prélèvements
cal-nada = Aucun prélèvement prévu dans les 60 prochains jours.
cal-fim-teste = fin de l’essai gratuit : premier prélèvement
cal-teste-acaba = Fin de l’essai

## Alertes
av-titulo = Alertes du jour
av-lead = Essais gratuits qui se terminent, renouvellements annuels, hausses de prix et prélèvements après résiliation.
av-nada = Aucune alerte aujourd’hui.
av-como-cancelar = Comment résilier
av-editar = Modifier
av-mudar-ativa = Passer en Actif
av-como = Comment vous prévenir
av-antecedencia = Délai d’alerte
av-antecedencia-sub = Les abonnements annuels et semestriels préviennent 30 jours avant, et la fin d’un essai gratuit 3 jours avant.
av-dias-antes = { $n ->
    [1] { $qtd } jour avant
   *[other] { $qtd } jours avant
}
av-ao-ligar = Prévenir au démarrage de l’ordinateur
av-ao-ligar-sub = À l’ouverture de la session Windows, le programme vérifie la liste et ne s’ouvre que s’il y a quelque chose à signaler (une fois par jour). Il ne tourne pas en permanence.

## Résilier
canc-titulo = Résilier un abonnement
canc-lead = Voyez où résilier, notez la date et, si un prélèvement arrive ensuite, demandez le remboursement avec une lettre toute prête.
canc-vazia = Aucun abonnement dans la liste pour l’instant.
canc-onde = Où résilier { $nome }
canc-onde-generico = Cherchez sur le site ou dans l’appli du service : Compte, Abonnement ou Offre. Si vous vous êtes abonné depuis votre téléphone, la résiliation se fait en général dans la boutique (App Store ou Google Play). Supprimer l’appli ne résilie pas.
canc-site-oficial = Ouvrir le site officiel
canc-ja-cancelou = Déjà résilié ?
canc-ja-cancelou-sub = Indiquez la date : l’abonnement sort des totaux et, si un prélèvement apparaît ensuite sur le prochain relevé, vous recevez une alerte.
canc-marcar = Marquer comme résilié
canc-cancelada-em = Résilié le { $data }.
canc-cobrou-depois = { $n ->
    [1] Depuis, { $qtd } prélèvement : demandez le remboursement.
   *[other] Depuis, { $qtd } prélèvements : demandez le remboursement.
}
canc-nenhuma-depois = Aucun prélèvement depuis.
canc-escrever-titulo = Écrire une lettre
carta-tipo-cancelamento = Demander la résiliation
carta-tipo-cancelamento-sub = Au service, par son chat, par e-mail ou par son formulaire.
carta-tipo-estorno = Demander le remboursement
carta-tipo-estorno-sub = Au service : prélèvement après résiliation ou en double.
carta-tipo-contestacao = Contester auprès de la banque
carta-tipo-contestacao-sub = À votre banque, quand le service ne règle pas le problème.
canc-seu-nome = Votre nom
canc-conta = E-mail ou identifiant du compte
canc-protocolo = Numéro de dossier (le cas échéant)
canc-cartao = Banque et derniers chiffres de la carte
canc-idioma = Langue de la lettre
canc-escrever = Rédiger la lettre
canc-escrever-de-novo = Rédiger à nouveau
canc-copiar = Copier
canc-copiado = Copié
canc-nao-copiou = Impossible de copier. Sélectionnez le texte et utilisez Ctrl+C.
canc-modelo = Ceci est un modèle : vérifiez les informations et adaptez le texte avant de l’envoyer.

## Rapport
relp-sub = Le rapport s’ouvre dans le navigateur pour l’imprimer ou l’enregistrer en PDF : la liste, les totaux par catégorie et les 30 prochains jours. Le tableur (CSV) s’ouvre dans Excel, pour la comptabilité ou pour partager les dépenses du foyer.
relp-empresa = Entreprise ou cabinet (facultatif)
relp-empresa-ex = Ex. Cabinet Comptable Exemple
relp-feito-por = Établi par (facultatif)
relp-feito-por-ex = Ex. Claire Dubois
relp-salvo = Enregistré sous { $arquivo } et ouvert. Pour obtenir un PDF, lancez l’impression et choisissez « Enregistrer au format PDF ».
relp-pasta = Ouvrir le dossier des rapports
relp-planilha = Tableur (CSV)
relp-relatorio = Rapport

## Données d’exemple
ex-nome = Julien Moreau
ex-email = julien@exemple.fr
ex-cartao = Visa se terminant par 1234
