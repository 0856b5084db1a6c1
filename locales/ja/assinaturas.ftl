### Lumora Subscriptions：本体とコマンドラインの文言（日本語）。
### 画面もこのファイルを読みます。ここにない文言は、ブラジル・ポルトガル語のファイルのものが表示されます。

## 数量（複数形：$n は数、$qtd はその言語の書き方で書いた数）

un-cobrancas = { $n ->
   *[other] { $qtd }回の請求
}
un-assinaturas = { $n ->
   *[other] { $qtd }件のサブスク
}
un-dias = { $n ->
   *[other] { $qtd }日
}
un-vezes = { $n ->
   *[other] { $qtd }回
}
un-lancamentos = { $n ->
   *[other] { $qtd }件の明細
}

## いつ

quando-hoje = 今日
quando-amanha = 明日
quando-em-dias = { $n ->
   *[other] { $qtd }日後（{ $data }）に
}
quando-em = { $data }に

## 周期

periodo-semanal = 毎週
periodo-mensal = 毎月
periodo-bimestral = 2か月ごと
periodo-trimestral = 3か月ごと
periodo-semestral = 6か月ごと
periodo-anual = 毎年

## カテゴリ

cat-video = 映画・ドラマ
cat-musica = 音楽・オーディオ
cat-jogos = ゲーム
cat-nuvem = クラウドストレージ
cat-software = ソフトウェア・ツール
cat-seguranca = ウイルス対策・セキュリティ
cat-noticias = 新聞・雑誌
cat-leitura = 書籍
cat-saude = ジム・健康
cat-delivery = デリバリー・食料品
cat-transporte = 交通・通行料
cat-compras = ショッピング会員
cat-educacao = 講座・語学
cat-relacionamento = マッチング
cat-lojas = アプリストア
cat-banco = 銀行・カードの手数料
cat-outros = その他

## 状態

sit-ativa = 利用中
sit-teste-ate = 無料体験中（{ $data }まで）
sit-pausada = 一時停止中
sit-cancelada-em = 解約済み（{ $data }）

## 通知

alerta-apos-titulo = { $nome }が解約後に請求しています
alerta-apos-texto = { $data }に解約しましたが、明細にはその後も{ $n ->
   *[other] { $qtd }回の請求
}があり、合計{ $total }です。サービスに返金を求め、解決しない場合は銀行またはカード会社に異議を申し立ててください。手紙は「解約」画面に用意してあります。
alerta-teste-acabando-titulo = { $nome }の無料体験が{ $quando }終了します
alerta-teste-acabando-texto = その後は{ $valor }（{ $periodo }）の請求が始まります。続けない場合は、その前に解約してください。最終日に解約しても、たいていは体験期間の終わりまで利用できます。
alerta-teste-acabou-titulo = { $nome }の無料体験が終了しました
alerta-teste-acabou-texto = { $data }に終了し、今後は{ $valor }（{ $periodo }）の請求になります。まだ使っている場合は「利用中」に変更し、使っていない場合は解約してください。
alerta-dobro-titulo = { $nome }から二重に請求されています
alerta-dobro-texto = { $data }に、前回から数日しかたたないうちに{ $valor }の請求がもう一度ありました。アカウントが2つある、プランを変更した、または誤請求の可能性があります。確認して、誤りなら返金を求めてください。
alerta-aumento-titulo = { $nome }が{ $pct }値上がりしました
alerta-aumento-texto = { $data }に{ $de }から{ $para }（{ $periodo }）に値上がりし、年間で{ $ano }の負担増です。もっと安いプランがないか、まだ払う価値があるかを見直してみましょう。
alerta-renova-titulo = { $nome }が{ $quando }更新されます
alerta-renova-texto = 更新料金は{ $valor }（{ $periodo }）です。期間の長いサブスクは自動で更新され、定価になることも少なくありません。続けない場合は事前に解約し、続ける場合は更新の割引がないか確認しましょう。
alerta-cobra-titulo = { $nome }の請求が{ $quando }あります
alerta-cobra-texto = { $pagamento }で{ $valor }
alerta-sobreposicao-titulo = { $n ->
   *[other] { $categoria }のサブスクが{ $qtd }件
}
alerta-sobreposicao-texto = { $nomes }：合わせて月{ $valor }です。交代で使う方法もあります。1つだけ契約して目当てのものを楽しみ、翌月に別のサービスへ切り替えましょう。
alerta-incluso-titulo = { $base }と{ $extras }
alerta-mesmo-titulo = { $nome }が{ $n ->
   *[other] { $qtd }件
}登録されています
alerta-mesmo-texto = 忘れていた古いアカウントか、同じサービスをウェブサイトとスマートフォンのアプリストアの両方で契約しているのかもしれません。その場合は片方を解約してください。

## 他のサービスに含まれているサービス

incluso-youtube = YouTube PremiumにはYouTube Musicが含まれています。ほかの音楽サービスは必要ないかもしれません。
incluso-microsoft = Microsoft 365にはOneDriveの1 TBが含まれています。ほかのクラウドストレージは必要ないかもしれません。
incluso-primevideo = AmazonプライムにはAmazon Musicの一部が含まれています。Unlimitedがまだ必要か確認しましょう。

## 請求内容がわかる名前（ほかのサービスはブランド名のまま）

servico-apple = Apple（iCloud、Music、TV+、またはアプリ）
servico-googleplay = Google Play（Androidアプリ）
servico-hotmart = Hotmart（講座またはクラブ）
servico-anuidade = カード年会費
servico-tarifa = 銀行の口座手数料

## カタログの各サービスの解約場所と方法

dica-netflix = ウェブサイトまたはアプリで：アカウント › メンバーシップ › メンバーシップのキャンセル。支払い済みの期間が終わるまでは利用できます。
dica-disney = ブラウザで：プロフィール › アカウント › サブスクリプション › 解約。App Store、Google Play、携帯電話会社経由で登録した場合は、そちらで解約します。
dica-max = hbomax.comで：プロフィール › サブスクリプション › 管理 › 解約。通信会社のセットで契約した場合は、その会社で解約します。
dica-primevideo = Amazonで：アカウント › プライム会員情報の管理 › 会員資格を終了する。期間の終わりに終了するよう選ぶこともできます。
dica-globoplay = minhaconta.globo.com › Assinaturas › Cancelar の順に進みます。App Store、Google Play、ケーブルテレビ経由で登録した場合は、そちらで解約します。
dica-paramount = ウェブサイトで：アカウント › サブスクリプションの解約。パートナー（通信会社、Amazonなど）経由の場合は、そちらで解約します。
dica-crunchyroll = ウェブサイトで：プロフィール › サブスクリプション › 解約。
dica-youtube = YouTubeで：プロフィール写真 › 購入とメンバーシップ › 管理 › 解約。YouTube Musicも含まれます。
dica-twitch = Twitchで：プロフィール › サブスクリプション › チャンネルを選択 › 更新しない。
dica-spotify = ブラウザでspotify.comを開き：アカウント › プランを管理 › Premiumを解約。
dica-deezer = ブラウザで：アカウント設定 › サブスクリプションの管理 › 解約。
dica-amazonmusic = Amazonで：アカウント › メンバーシップおよび購読 › Amazon Music Unlimited › 解約。
dica-audible = Audibleのサイトで：アカウント › アカウント詳細 › 退会手続き。残っているクレジットは先に使いましょう。
dica-kindle = Amazonで：アカウント › メンバーシップおよび購読 › Kindle Unlimited › 解約。
dica-apple = Appleからの請求：iCloud+、Apple Music、Apple TV+、またはiPhoneで購入したアプリのサブスクのいずれかです。どれかを確かめて解約するには、iPhoneでは 設定 › ユーザ名 › サブスクリプション、パソコンでは apps.apple.com/account/subscriptions を開きます。
dica-googleplay = Google Playからの請求：Androidスマートフォンのアプリのサブスクです。どれかを確かめて解約するには、Playストア › プロフィール写真 › お支払いと定期購入 › 定期購入、または play.google.com/store/account/subscriptions を開きます。
dica-googleone = one.google.com › 設定 › メンバーシップを解約 の順に進みます。その前に、保存しているデータが無料の15 GBに収まるか確認しましょう。
dica-dropbox = ブラウザで：プロフィール写真 › 設定 › プラン › プランを解約。
dica-microsoft = account.microsoft.com/servicesで：管理 › サブスクリプションの取り消し（または定期請求をオフにする）。OneDriveの1 TBが含まれています。
dica-xbox = account.microsoft.com/servicesで：Game Pass › 管理 › サブスクリプションの取り消し。
dica-playstation = 本体またはウェブサイトで：アカウント設定 › サブスクリプション管理 › 自動更新をオフにする。
dica-nintendo = accounts.nintendo.com › ショップ › 自動継続購入の設定 の順に進みます。
dica-adobe = account.adobe.com › プラン › プランを管理 › プランを解約 の順に進みます。注意：年間プランの月々払いは、1年たつ前に解約すると解約料がかかることがあります。
dica-canva = Canvaで：設定 › 請求とプラン › サブスクリプションをキャンセル。
dica-chatgpt = ChatGPTで：プロフィール › 設定 › アカウント › 管理 › プランをキャンセル。
dica-github = github.com › Settings › Billing and plans で、プランを解約またはダウングレードします。
dica-notion = Notionで：設定 › 請求 › 無料プランに変更。
dica-zoom = zoom.us › アカウント › 請求 › サブスクリプションをキャンセル の順に進みます。
dica-linkedin = LinkedInで：自分 › プレミアム特典 › サブスクリプションを管理 › キャンセル。
dica-norton = my.norton.com › マイ サブスクリプション › 自動延長をオフにする の順に進みます。セキュリティソフトは、購入時より高い料金で自動更新されることがよくあります。
dica-mcafee = mcafee.com › マイアカウント › サブスクリプション › 自動更新をオフにする の順に進みます。
dica-kaspersky = my.kaspersky.com › サブスクリプション › 自動更新をオフにする の順に進みます。
dica-smartfit = Smart Fitのアプリかサイトの会員エリアから。事前通知の期間と年間プランの条件を契約書で確認しましょう。
dica-wellhub = アプリで：プロフィール › マイプラン › プランを解約。割引が勤務先経由の場合は、勤務先独自のルールがあることもあります。
dica-totalpass = TotalPassのアプリで：Perfil › Plano › Cancelar。
dica-strava = ブラウザで：設定 › マイアカウント › サブスクリプションを管理。
dica-ifood = iFoodのアプリで：Perfil › Clube iFood › Cancelar assinatura。
dica-rappi = Rappiのアプリで：Perfil › Rappi Prime › Cancelar。
dica-uberone = Uberのアプリで：アカウント › Uber One › メンバーシップを管理 › キャンセル。
dica-meli = Mercado Livreで：Meu perfil › Assinaturas › Meli+ › Cancelar。
dica-semparar = Sem Pararのアプリかサポート窓口から。契約で求められていれば、タグを返却します。
dica-veloe = Veloeのアプリかサポート窓口から。
dica-conectcar = ConectCarのアプリかサポート窓口から。
dica-duolingo = スマートフォンで登録した場合はストア（App StoreまたはGoogle Play）で解約します。ウェブサイトでは 設定 › Super Duolingo から。
dica-hotmart = consumer.hotmart.com › 購入履歴 › サブスクリプション › キャンセル の順に進みます。サポートは講座の制作者が担当します。
dica-tinder = スマートフォンで登録した場合はストア（App StoreまたはGoogle Play）で解約します。アプリを削除しても解約にはなりません。
dica-bumble = スマートフォンで登録した場合はストア（App StoreまたはGoogle Play）で解約します。アプリを削除しても解約にはなりません。
dica-patreon = patreon.com › 設定 › メンバーシップ › 編集 › キャンセル の順に進みます。
dica-nytimes = myaccount.nytimes.com › 購読 › キャンセル の順に進みます（国によってはチャットでのみ受け付けています）。
dica-folha = 購読者サポート窓口から。ブラジルの法律では、契約したときと同じ方法で解約できなければなりません。
dica-estadao = 購読者サポート窓口から。ブラジルの法律では、契約したときと同じ方法で解約できなければなりません。
dica-anuidade = 銀行に電話するかアプリから、年会費の免除か、年会費無料のカードへの切り替えを頼みましょう。頼めば割り引いてくれる銀行も少なくありません。
dica-tarifa = 手数料のかからない基本サービス（ブラジルではすべての銀行に提供義務があります）か、より小さなパッケージを銀行に頼みましょう。アプリや支店で手続きできます。

## エラー

erro-nao-achada = サブスクが見つかりません。
erro-guardar-lista = リストを保存できませんでした（{ $erro }）。
erro-sem-nome = サブスクの名前を入力してください。
erro-valor = 金額を確認してください。
erro-moeda = 通貨を確認してください。
erro-dia = 請求日は1から31までの数で指定してください。
erro-formato-pdf = PDFファイルです。銀行のアプリかサイトで、明細をOFXまたはCSV形式で書き出してください。
erro-formato-xlsx = Excelファイル（.xlsx）です。銀行のアプリかサイトで、明細をOFXまたはCSV形式で書き出してください。
erro-formato-xls = 古いExcelファイル（.xls）です。銀行のアプリかサイトで、明細をOFXまたはCSV形式で書き出してください。
erro-formato-imagem = 画像ファイルです。銀行のアプリかサイトで、明細をOFXまたはCSV形式で書き出してください。
erro-sem-lancamentos = このファイルには明細（日付、内容、金額）が見つかりませんでした。
erro-vazio = ファイルが空です。
erro-grande-demais = 明細にしては大きすぎるファイルです。
erro-abrir = ファイルを開けませんでした（{ $erro }）。
erro-so-windows = Windows専用です。
erro-tarefa-criar = Windowsがタスクを作成できませんでした：{ $erro }
erro-tarefa-apagar = Windowsがタスクを削除できませんでした：{ $erro }
erro-endereco = このアドレスは許可されていません。
erro-janela-parou = Lumora Subscriptions のウィンドウが続けて何度も停止したため、プログラムを終了します。リストは最後に保存した状態のまま残っています。また起きる場合は、ほかのプログラムを閉じてメモリーを空けてから、Lumora Subscriptions をもう一度開いてください。

## 手紙（手紙の言語は画面の言語と異なる場合があります）

carta-lacuna-conta = ［アカウントのメールアドレスまたはログインID］
carta-lacuna-nome = ［氏名］
carta-lacuna-cartao = ［カード会社とカード番号の下4桁］
carta-lacuna-lista = - ［日付］：［金額］（［明細の記載内容］）
carta-lacuna-total = ［合計］
carta-protocolo = （受付番号：{ $protocolo }）
carta-cancelamento-assunto = { $servico }の解約について
carta-cancelamento-texto =
    { $servico } ご担当者様

    { $servico }のサブスクリプション（アカウント：{ $conta }）を、本日（{ $hoje }）付けで解約いたします。

    あわせて、以下をお願いいたします。
    1．受付番号を記載した、解約の書面でのご確認
    2．本日以降、新たな請求を一切行わないこと
    3．規約または法令で認められる場合は、支払い済みで未使用の期間分の日割り返金

    よろしくお願いいたします。
    { $nome }
carta-estorno-assunto = 返金のお願い：{ $servico }による不当な請求
carta-estorno-cancelei = サブスクリプションは{ $data }に解約済みです{ $protocolo }。
carta-estorno-texto =
    { $servico } ご担当者様

    { $cancelou }アカウント（{ $conta }）に対して以下の請求がありましたが、いずれも不当な請求と考えております。

    { $lista }

    合計：{ $total }

    同じ支払い方法（{ $cartao }）への上記金額の返金、受付番号を記載した書面でのご確認、および今後の請求の停止をお願いいたします。

    5営業日以内にご回答がない場合は、カード発行会社を通じて請求に異議を申し立てます。

    よろしくお願いいたします。
    { $nome }
carta-contestacao-assunto = カード利用の異議申し立て：{ $servico }
carta-contestacao-cancelada = このサブスクリプションは、これらの請求より前の{ $data }に解約済みです{ $protocolo }。
carta-contestacao-texto =
    ご担当者様

    私のカード（{ $cartao }）で、加盟店「{ $servico }」から以下の請求がありました。これらの請求について異議を申し立てます。

    { $lista }

    合計：{ $total }

    { $cancelou }加盟店に直接返金を求めましたが、対応してもらえませんでした。異議申し立ての手続き、同額の返金、および今後この加盟店から私のカードへの継続請求の停止をお願いいたします。

    解約を証明する書類や、サポート窓口とのやり取りの記録をお送りすることもできます。

    よろしくお願いいたします。
    { $nome }

## レポートと表

rel-titulo = サブスクリプション
rel-de = { $data }時点のレポート
rel-feito-por = 作成者：{ $nome }
rel-por-mes-moeda = 月額（{ $moeda }）
rel-economia = 解約による節約額
rel-valor-por-mes = 月{ $valor }
rel-assinaturas = サブスクリプション
rel-ativas = { $n ->
   *[other] 利用中：{ $qtd }件
}
rel-em-teste = { $n ->
   *[other] 無料体験中：{ $qtd }件
}
rel-pausadas = { $n ->
   *[other] 一時停止中：{ $qtd }件
}
rel-canceladas = { $n ->
   *[other] 解約済み：{ $qtd }件
}
rel-todas = すべてのサブスクリプション
rel-por-categoria = カテゴリ別（{ $moeda }）
rel-proximos-30 = 今後30日間
rel-fim-do-teste = 無料体験の終了
rel-rodape = 月額は周期の異なるサブスクを合算しています（年額は12で割り、週額は52を掛けて12で割っています）。日付は過去の請求から予測したもので、サービス側が日を変えることもあります。このパソコン上で Lumora Subscriptions { $versao } により作成しました。インターネットには何も送信していません。
rel-pdf = PDFとして保存するには：印刷 › PDFとして保存。
col-assinatura = サブスクリプション
col-categoria = カテゴリ
col-moeda = 通貨
col-valor = 金額
col-periodo = 周期
col-por-mes = 月額
col-por-ano = 年額
col-proxima = 次回の請求
col-situacao = 状態
col-pagamento = 支払い方法
col-responsavel = 担当者
col-centro-de-custo = コストセンター
col-notas = メモ
col-data = 日付

## コマンドライン

cli-sobre = Lumora Subscriptions：銀行やカードの明細（OFX・CSV）からサブスクを見つけ、請求の前にお知らせします。データがパソコンの外に出ることはありません。
cli-ajuda-analisar = 明細を読み込み、繰り返される請求を表示します。リストは変更しません。
cli-ajuda-importar = 明細を読み込み、見つかったものをサブスクのリストに追加します。
cli-ajuda-listar = サブスクのリストを、月額と年額の合計とともに表示します。
cli-ajuda-avisos = 今日のお知らせを表示します（終了間近の無料体験、更新、値上げ、二重請求）。
cli-ajuda-relatorio = レポートフォルダーにHTMLのレポートを作成します。
cli-ajuda-planilha = レポートフォルダーにCSVの表を作成します。
cli-arg-idioma = メッセージの言語：pt-BR、pt-PT、en、es、fr、de、it、ja、ar。
cli-arg-hoje = 今日の日付（YYYY-MM-DD形式、テスト用）。
cli-arg-arquivos = 明細ファイル（OFXまたはCSV）。
cli-arg-moeda = 通貨の記載がない明細の通貨（省略時はBRL）。
cli-arg-simular = 何が変わるかを表示するだけで、何も保存しません。
cli-arg-destino = ファイルを保存するフォルダー。
cli-data-invalida = 日付が正しくありません。YYYY-MM-DD形式で指定してください。
cli-diga-extratos = 読み込む明細（OFXまたはCSVファイル）を指定してください。
cli-arquivo-lido = { $caminho }：{ $lancamentos }を読み込みました
cli-fatura-cartao = カードの利用明細
cli-arquivo-periodo = { $de }から{ $ate }まで
cli-repetem = { $n ->
   *[other] 繰り返される請求：{ $qtd }件
}
cli-confira = （要確認）
cli-uma-so = これまでの請求は1回だけ
cli-vezes-proxima = { $vezes }、次回は{ $data }ごろの見込み
cli-subiu-de = { $valor }から値上がり
cli-parou = 請求が止まりました
cli-parcelados = 分割払いの購入：
cli-parcela = { $total }回中{ $parcela }回目：{ $valor }（残り{ $falta }）
cli-subiu = { $nome }が{ $de }から{ $para }に値上がりしました。
cli-apos = { $nome }が解約後に{ $vezes }請求しました。
cli-resultado = 新規：{ $novas }。更新：{ $atualizadas }。要確認：{ $conferir }。
cli-simulacao = シミュレーションのため、何も保存していません。
cli-nao-guardou = リストを保存できませんでした：{ $erro }
cli-lista-vazia = リストは空です。明細を取り込むか、サブスクを追加してください。
cli-proxima = 次回は{ $data }
cli-teste-ate = 無料体験は{ $data }まで
cli-pausada = 一時停止中
cli-cancelada-em = { $data }に解約
cli-total = { $moeda }の合計：月{ $mes }、年{ $ano }
cli-economia = 解約による節約額：月{ $valor }
cli-nada-avisar = 今日のお知らせはありません。
cli-salvo = { $caminho }に保存しました
cli-nao-salvou = 保存できませんでした：{ $erro }
