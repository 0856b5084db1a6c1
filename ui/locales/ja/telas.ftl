# Lumora Subscriptions：画面だけで使う文言（日本語）。
# 画面は assinaturas.ftl も読み込みます（カテゴリ、周期、解約方法のヒント、お知らせ、手紙）。

## タイトルバー
tb-aviso = 銀行のパスワードは不要：明細はこのパソコンで読み込みます
tb-idioma = 言語
tb-tema = ライト／ダークの切り替え
tb-minimizar = 最小化
tb-maximizar = 最大化
tb-fechar = 閉じる

## メニュー
rail-titulo = サブスク
nav-resumo = 概要
nav-resumo-sub = 毎月いくら払っているか
nav-lista = リスト
nav-lista-sub = 登録したすべてのサブスク
nav-importar = 明細の読み込み
nav-importar-sub = 銀行の OFX・CSV
nav-calendario = カレンダー
nav-calendario-sub = 今後の請求
nav-avisos = お知らせ
nav-avisos-sub = 無料体験・更新・値上げ
nav-cancelar = 解約
nav-cancelar-sub = 解約方法と手紙
rail-relatorio = レポートと表
rail-versao = バージョン { $versao }

## いつ（画面用、日付なし）
quando-em-n-dias = { $n ->
   *[other] { $qtd } 日後
}

## タグ
tag-teste-ate = 体験は { $data } まで
tag-apos = 解約後に請求
tag-dobro = 二重請求
tag-subiu = 値上がり

## エラー
erro-tela-nao-achada = このサブスクはもうリストにありません。
erro-tela-disco = このパソコンにリストを保存できませんでした（{ $erro }）。

## はじめに
vazio-titulo = まずは銀行の明細から
vazio-texto = 銀行からダウンロードした OFX または CSV ファイルを読み込み、毎月・毎年繰り返される支払いを自動で見つけます。銀行のパスワードは不要で、インターネットには何も送信しません。
vazio-ler = 明細を読み込む
vazio-mao = 手動で追加

## 概要
res-titulo-antes = サブスクの支払いは毎月{ " " }
res-titulo-depois = { " " }です
res-lead = 年間では { $ano }（{ $assinaturas }）になります。年額のものは12で割って計算しています。
res-somando = 利用中と無料体験中の合計
res-mais = ほかに { $valores }
res-se-nada-mudar = 今のままの場合
res-ativas = すべて利用中
res-em-teste = { $n ->
   *[other] うち { $qtd } 件が無料体験中
}
res-economia = 節約額
res-economia-sub = { $n ->
   *[other] 解約 { $qtd } 件による毎月の節約
}
res-vazio-titulo = サブスクにいくら払っていますか？
res-vazio-lead = 口座の明細やカードの利用明細を読み込めば、繰り返される支払いをすべて合計します。
res-atencao = 要確認
res-ver-avisos = すべてのお知らせを見る
res-7-dias = 今後7日間
res-nenhuma = 今後7日間の請求はありません。
res-por-categoria = カテゴリ別（月額）
res-lista-com-erro = サブスクの一覧を読み込めなかったため、空の状態で表示しています。元のファイルはそのままの形で次の場所に保存してあります。

## リスト
lista-lead = サブスクをクリックすると、編集・一時停止・解約ができます。
lista-filtro = リストの絞り込み
filtro-todas = すべて
filtro-ativas = 利用中
filtro-teste = 無料体験中
filtro-canceladas = 解約済み・一時停止中
lista-acrescentar = 追加
lista-nada = この条件に当てはまるサブスクはありません。
lista-proxima = 次回：{ $quando }

## 編集
ed-titulo-nova = 新しいサブスク
ed-sub-nova = 名前と金額を入力してください。ほかの項目は任意です。
ed-precos = 料金：{ $precos }
ed-preco-desde = { $data } から { $valor }
ed-vista = 明細で最後に請求を確認した日：{ $data }
ed-a-mao = 手動で追加したサブスクです。
ed-nome = 名前
ed-nome-ex = 例：Netflix、Spotify、ジム
ed-cobra = 周期
ed-sit-teste = 無料体験中
ed-sit-cancelada = 解約済み
ed-teste-acaba = 体験の終了日
ed-cancelada-em = 解約日
ed-como-paga = 支払い方法
ed-como-paga-ex = 例：Visa 末尾 1234、口座振替、コンビニ払い（カード番号は全桁を書かないこと）
ed-responsavel-ex = 例：花子
ed-centro-ex = 例：家庭、事務所
ed-notas-ex = 例：ファミリープラン、健太と共有
ed-onde-cancelar = 解約方法：
ed-erro-valor = 金額を確認してください（例：{ $exemplo }）。
ed-tirar-da-lista = リストから外す
ed-tirar-pergunta = リストから外しますか？（サービスの解約にはなりません。）
ed-tirar = 外す
ed-nao = いいえ
ed-cancelar-esta = このサブスクを解約する
ed-salvar = 保存

## 明細の読み込み
imp-titulo = 銀行の明細を読み込む
imp-lead = 銀行のアプリかサイトで、口座の明細またはカードの利用明細を OFX か CSV 形式でダウンロードして、ここに持ってきてください。期間は長いほど確実です。3～6か月分あれば毎月のものが、1年分を超えれば毎年のものも見つかります。
imp-arraste = OFX・CSV ファイルをここにドラッグ
imp-lendo = 明細を読み込んでいます…
imp-varios = 複数のファイルをまとめて読み込めます（別の月、口座とカードなど）。2つのファイルにある同じ取引は1回だけ数えます。
imp-escolher = ファイルを選ぶ
imp-moeda-dica = ファイルに記載がない場合の通貨
imp-onde-titulo = 明細の入手方法
imp-onde-texto = 銀行のアプリ：入出金明細 › エクスポート（または共有） › OFX または CSV。銀行のサイトでは「OFX/Money 形式で保存」や「Excel/CSV」のような項目を探してください。カードの場合：ご利用明細 › エクスポート。
imp-pdf-titulo = PDF しかない場合
imp-pdf-texto = PDF は使えません。ページの画像で、データが入っていないためです。OFX か CSV の項目を探してください。ほとんどの銀行にあり、Money や Excel という名前の場合もあります。
imp-nada-sai-titulo = パソコンの外には何も出ません
imp-nada-sai-texto = ファイルはこのパソコンで読み込むだけで、保存はしません。残るのは、リストに入れると選んだものだけです。
imp-lidos = { $n ->
   *[other] { $qtd } 件の明細を読み込みました
}
imp-lidos-periodo = { $n ->
   *[other] { $qtd } 件の明細を読み込みました（{ $de }～{ $ate }）
}
imp-atualizadas = { $n ->
   *[other] リストのサブスク { $qtd } 件を、明細の請求で更新しました。
}
imp-subiu = { $nome } が { $de } から { $para } に値上がりしました。
imp-apos = { $n ->
   *[other] { $nome } は解約後に { $qtd } 回請求しています。「お知らせ」を確認してください。
}
imp-guardadas = { $n ->
   *[other] { $qtd } 件のサブスクをリストに保存しました。
}
imp-ver-resumo = 概要を見る
imp-achei = { $n ->
   *[other] 繰り返される請求が { $qtd } 件見つかりました
}
imp-marque = 残したいものにチェックを入れてください。公共料金や個人への送金も表示されます。「サブスクではない」にすると、次からは表示されません。
imp-nada-novo = これらの明細には、新しく繰り返される請求はありませんでした。
conf-alta = 確度：高
conf-media = 要確認
conf-baixa = 請求は1回のみ
imp-periodo-a-confirmar = 周期は未確定
imp-subiu-de = { $valor } から値上がり
imp-parou = 請求が停止
imp-ultima = 最終：{ $data }
imp-proxima-por-volta = 次回は { $data } ごろ
imp-nao-e = サブスクではない
imp-guardar = 保存（{ $assinaturas }）
imp-guardar-escolhas = 選択を保存
imp-depois = あとからリストでいつでも変更できます。
imp-parcelados = 分割払いの購入
imp-parcelados-sub = サブスクではありません。最後の支払いで自動的に終わります。
imp-parcela = { $total } 回中 { $parcela } 回目（{ $data }）
imp-faltam = 残り { $valor }
dlg-extratos = 明細を選んでください（OFX または CSV）
dlg-filtro-extratos = 明細
dlg-filtro-todos = すべてのファイル

## カレンダー
cal-titulo = これからの請求
cal-lead = 今後60日間に予定される請求を、過去の請求日をもとに1日ずつ表示します。
cal-proximos = { $n ->
   *[other] 今後 { $qtd } 日間
}
cal-cobrancas = 請求件数
cal-nada = 今後60日間に予定されている請求はありません。
cal-fim-teste = 無料体験の終了：最初の請求
cal-teste-acaba = 体験終了

## お知らせ
av-titulo = 今日のお知らせ
av-lead = 終了間近の無料体験、年額の更新、値上げ、解約後の請求をお知らせします。
av-nada = 今日お知らせすることはありません。
av-como-cancelar = 解約方法
av-editar = 編集
av-mudar-ativa = 「利用中」に変更
av-como = お知らせの設定
av-antecedencia = 事前のお知らせ
av-antecedencia-sub = 年額・半年額のものは30日前に、無料体験の終了は3日前にお知らせします。
av-dias-antes = { $n ->
   *[other] { $qtd } 日前
}
av-ao-ligar = パソコンの起動時に知らせる
av-ao-ligar-sub = Windows へのサインイン時にリストを確認し、知らせることがあるときだけ開きます（1日1回）。常に動き続けることはありません。

## 解約
canc-titulo = サブスクを解約する
canc-lead = 解約の手続き先を確認して日付を記録し、解約後も請求されたら、用意された手紙で返金を求めましょう。
canc-vazia = リストにはまだサブスクがありません。
canc-onde = { $nome } の解約方法
canc-onde-generico = サービスのサイトかアプリで「アカウント」「サブスクリプション」「プラン」を探してください。スマートフォンで登録した場合、解約はたいていストア（App Store または Google Play）で行います。アプリを削除しても解約にはなりません。
canc-site-oficial = 公式サイトを開く
canc-ja-cancelou = もう解約しましたか？
canc-ja-cancelou-sub = 日付を記録すると合計から外れます。次の明細で解約後の請求が見つかったときは、お知らせします。
canc-marcar = 解約済みにする
canc-cancelada-em = { $data } に解約しました。
canc-cobrou-depois = { $n ->
   *[other] その後 { $qtd } 回請求されています。返金を求めましょう。
}
canc-nenhuma-depois = その後の請求はありません。
canc-escrever-titulo = 手紙を書く
carta-tipo-cancelamento = 解約を申し込む
carta-tipo-cancelamento-sub = サービス宛て。チャット、メール、問い合わせフォームで送ります。
carta-tipo-estorno = 返金を求める
carta-tipo-estorno-sub = サービス宛て。解約後の請求や二重請求のときに。
carta-tipo-contestacao = カード会社に異議を申し立てる
carta-tipo-contestacao-sub = カード会社宛て。サービスが対応してくれないときに。
canc-seu-nome = 氏名
canc-conta = アカウントのメールアドレスまたはログイン ID
canc-protocolo = 受付番号（あれば）
canc-cartao = カード会社とカード番号の下4桁
canc-idioma = 手紙の言語
canc-escrever = 手紙を作成
canc-escrever-de-novo = 作り直す
canc-copiar = コピー
canc-copiado = コピーしました
canc-nao-copiou = コピーできませんでした。テキストを選択して Ctrl+C を押してください。
canc-modelo = これはひな形です。送る前に内容を確認し、文面を調整してください。

## レポート
relp-sub = レポートはブラウザーで開くので、印刷したり PDF で保存したりできます。内容はリスト、カテゴリ別の合計、今後30日間の予定です。表（CSV）は Excel で開くので、経理や家計の分担に使えます。
relp-empresa = 会社・事務所名（任意）
relp-empresa-ex = 例：サンプル会計事務所
relp-feito-por = 作成者（任意）
relp-feito-por-ex = 例：山田 太郎
relp-salvo = { $arquivo } に保存して開きました。PDF にするには、印刷して「PDFとして保存」を選んでください。
relp-pasta = レポートのフォルダーを開く
relp-planilha = 表（CSV）
relp-relatorio = レポート

## サンプルデータ
ex-nome = 山田 花子
ex-email = hanako@example.jp
ex-cartao = Visa 末尾 1234
