### Lumora Subscriptions: عبارات المحرّك وسطر الأوامر، باللغة العربية.
### تقرأ الشاشات هذا الملف أيضًا؛ وأي عبارة غير موجودة فيه تُؤخذ من ملف البرتغالية البرازيلية.
### كل متغير محاط بعلامتَي العزل FSI وPDI حتى لا تنقلب الأرقام والأسماء اللاتينية داخل النص العربي.

## الكميات (الجمع: $n هو العدد، و$qtd هو العدد مكتوبًا بأسلوب اللغة)

un-cobrancas = { $n ->
    [one] عملية خصم واحدة
    [two] عمليتا خصم
    [few] ⁨{ $qtd }⁩ عمليات خصم
   *[other] ⁨{ $qtd }⁩ عملية خصم
}
un-assinaturas = { $n ->
    [one] اشتراك واحد
    [two] اشتراكان
    [few] ⁨{ $qtd }⁩ اشتراكات
   *[other] ⁨{ $qtd }⁩ اشتراكًا
}
un-dias = { $n ->
    [one] يوم واحد
    [two] يومان
    [few] ⁨{ $qtd }⁩ أيام
   *[other] ⁨{ $qtd }⁩ يومًا
}
un-vezes = { $n ->
    [one] مرة واحدة
    [two] مرتان
    [few] ⁨{ $qtd }⁩ مرات
   *[other] ⁨{ $qtd }⁩ مرة
}
un-lancamentos = { $n ->
    [one] حركة واحدة
    [two] حركتان
    [few] ⁨{ $qtd }⁩ حركات
   *[other] ⁨{ $qtd }⁩ حركة
}

## متى

quando-hoje = اليوم
quando-amanha = غدًا
quando-em-dias = { $n ->
    [one] بعد يوم واحد (⁨{ $data }⁩)
    [two] بعد يومين (⁨{ $data }⁩)
    [few] بعد ⁨{ $qtd }⁩ أيام (⁨{ $data }⁩)
   *[other] بعد ⁨{ $qtd }⁩ يومًا (⁨{ $data }⁩)
}
quando-em = في ⁨{ $data }⁩

## الفترات

periodo-semanal = أسبوعيًا
periodo-mensal = شهريًا
periodo-bimestral = كل شهرين
periodo-trimestral = كل 3 أشهر
periodo-semestral = كل 6 أشهر
periodo-anual = سنويًا

## الفئات

cat-video = أفلام ومسلسلات
cat-musica = موسيقى وصوتيات
cat-jogos = ألعاب
cat-nuvem = تخزين سحابي
cat-software = برامج وأدوات
cat-seguranca = مكافحة الفيروسات والأمان
cat-noticias = صحف ومجلات
cat-leitura = كتب
cat-saude = نوادٍ رياضية وصحة
cat-delivery = توصيل وبقالة
cat-transporte = نقل ورسوم طرق
cat-compras = نوادي التسوق
cat-educacao = دورات ولغات
cat-relacionamento = تعارف
cat-lojas = متاجر التطبيقات
cat-banco = رسوم البنك والبطاقة
cat-outros = أخرى

## الحالة

sit-ativa = نشط
sit-teste-ate = تجربة مجانية حتى ⁨{ $data }⁩
sit-pausada = متوقف مؤقتًا
sit-cancelada-em = أُلغي في ⁨{ $data }⁩

## التنبيهات

alerta-apos-titulo = ⁨{ $nome }⁩ واصل الخصم بعد الإلغاء
alerta-apos-texto = ألغيت الاشتراك في ⁨{ $data }⁩، لكن الكشف يُظهر بعد ذلك { $n ->
    [one] عملية خصم واحدة
    [two] عمليتَي خصم
    [few] ⁨{ $qtd }⁩ عمليات خصم
   *[other] ⁨{ $qtd }⁩ عملية خصم
} بمجموع ⁨{ $total }⁩. اطلب من الخدمة استرداد المبلغ، وإن لم يُحَلّ الأمر فاعترض لدى البنك أو الجهة المُصدرة للبطاقة. الرسالة جاهزة في شاشة «الإلغاء».
alerta-teste-acabando-titulo = تنتهي التجربة المجانية لـ⁨{ $nome }⁩ ⁨{ $quando }⁩
alerta-teste-acabando-texto = بعدها تبدأ عمليات الخصم بقيمة ⁨{ $valor }⁩ ⁨{ $periodo }⁩. إن لم تكن تنوي الاستمرار فألغِه قبل ذلك. والإلغاء في اليوم الأخير يُبقي الوصول عادةً حتى نهاية التجربة.
alerta-teste-acabou-titulo = انتهت التجربة المجانية لـ⁨{ $nome }⁩
alerta-teste-acabou-texto = انتهت في ⁨{ $data }⁩: من الآن فصاعدًا يُخصم ⁨{ $valor }⁩ ⁨{ $periodo }⁩. إن كنت لا تزال تستخدمه فغيّر حالته إلى «نشط»، وإلا فألغِه.
alerta-dobro-titulo = ⁨{ $nome }⁩ خصم المبلغ مرتين
alerta-dobro-texto = في ⁨{ $data }⁩ ظهرت عملية خصم ثانية بقيمة ⁨{ $valor }⁩ بعد أيام قليلة من الأولى. قد يكون السبب حسابين أو تغيير الخطة أو خطأ: تحقّق واطلب استرداد المبلغ إن كان خطأ.
alerta-aumento-titulo = ارتفع سعر ⁨{ $nome }⁩ بنسبة ⁨{ $pct }⁩
alerta-aumento-texto = ارتفع من ⁨{ $de }⁩ إلى ⁨{ $para }⁩ ⁨{ $periodo }⁩ في ⁨{ $data }⁩: أي بزيادة ⁨{ $ano }⁩ في السنة. تحقّق من وجود خطة أرخص، أو مما إذا كان لا يزال يستحق.
alerta-renova-titulo = يتجدد ⁨{ $nome }⁩ ⁨{ $quando }⁩
alerta-renova-texto = تجديد بقيمة ⁨{ $valor }⁩ (⁨{ $periodo }⁩). الاشتراكات الطويلة تتجدد تلقائيًا، وغالبًا بالسعر الكامل: إن لم تكن تنوي الاستمرار فألغِه قبل ذلك، وإن كنت ستستمر فابحث عن خصم على التجديد.
alerta-cobra-titulo = يُخصم اشتراك ⁨{ $nome }⁩ ⁨{ $quando }⁩
alerta-cobra-texto = ⁨{ $valor }⁩ على ⁨{ $pagamento }⁩
alerta-sobreposicao-titulo = { $n ->
    [two] اشتراكان في فئة ⁨{ $categoria }⁩
    [few] ⁨{ $qtd }⁩ اشتراكات في فئة ⁨{ $categoria }⁩
   *[other] ⁨{ $qtd }⁩ اشتراكًا في فئة ⁨{ $categoria }⁩
}
alerta-sobreposicao-texto = ⁨{ $nomes }⁩: ⁨{ $valor }⁩ شهريًا معًا. يمكنك التناوب: اشترك في واحد، واستمتع بما تريد، ثم بدّل في الشهر التالي.
alerta-incluso-titulo = ⁨{ $base }⁩ و⁨{ $extras }⁩
alerta-mesmo-titulo = ⁨{ $nome }⁩ مُدرج في القائمة { $n ->
    [two] مرتين
    [few] ⁨{ $qtd }⁩ مرات
   *[other] ⁨{ $qtd }⁩ مرة
}
alerta-mesmo-texto = قد يكون حسابًا قديمًا منسيًا، أو الخدمة نفسها مشترَكًا فيها عبر الموقع وعبر متجر تطبيقات الهاتف. إن كان الأمر كذلك فألغِ أحدهما.

## خدمة مضمَّنة في خدمة أخرى

incluso-youtube = يتضمن YouTube Premium خدمة YouTube Music: قد لا تحتاج إلى خدمة موسيقى أخرى.
incluso-microsoft = يتضمن Microsoft 365 مساحة 1 تيرابايت على OneDrive: قد لا تحتاج إلى تخزين سحابي آخر.
incluso-primevideo = يتضمن Amazon Prime جزءًا من Amazon Music؛ تحقّق مما إذا كنت لا تزال بحاجة إلى Unlimited.

## أسماء توضّح الخصم (تحتفظ الخدمات الأخرى باسم علامتها التجارية)

servico-apple = Apple (iCloud أو Music أو TV+ أو تطبيق)
servico-googleplay = Google Play (تطبيق Android)
servico-hotmart = Hotmart (دورة أو نادٍ)
servico-anuidade = الرسوم السنوية للبطاقة
servico-tarifa = باقة رسوم البنك

## أين وكيف تُلغى كل خدمة في الكتالوج

dica-netflix = من الموقع أو التطبيق: الحساب › العضوية › إلغاء العضوية. يستمر الاشتراك حتى نهاية الفترة المدفوعة.
dica-disney = من المتصفح: الملف الشخصي › الحساب › الاشتراك › إلغاء. إن اشتركت عبر App Store أو Google Play أو شركة الاتصالات فالإلغاء يتم من هناك.
dica-max = في hbomax.com: الملف الشخصي › الاشتراك › إدارة › إلغاء. إن كان ضمن باقة من شركة الاتصالات فألغِه لدى الشركة.
dica-primevideo = في Amazon: الحساب › إدارة عضوية Prime › إنهاء العضوية. يمكنك اختيار إنهائها في نهاية الفترة.
dica-globoplay = في minhaconta.globo.com › Assinaturas › Cancelar. إن اشتركت عبر App Store أو Google Play أو مزوّد التلفزيون المدفوع فالإلغاء يتم من هناك.
dica-paramount = من الموقع: الحساب › إلغاء الاشتراك. إن جاء عبر شريك (شركة اتصالات أو Amazon) فألغِه لديه.
dica-crunchyroll = من الموقع: الملف الشخصي › الاشتراك › إلغاء.
dica-youtube = في YouTube: صورة الملف الشخصي › المشتريات والاشتراكات › إدارة › إيقاف. يشمل ذلك YouTube Music.
dica-twitch = في Twitch: الملف الشخصي › الاشتراكات › اختر القناة › عدم التجديد.
dica-spotify = من المتصفح في spotify.com: الحساب › إدارة خطتك › إلغاء Premium.
dica-deezer = من المتصفح: إعدادات الحساب › إدارة اشتراكي › إلغاء.
dica-amazonmusic = في Amazon: الحساب › العضويات والاشتراكات › Amazon Music Unlimited › إلغاء.
dica-audible = في موقع Audible: الحساب › تفاصيل الحساب › إلغاء العضوية. استخدم أرصدتك المتبقية أولًا.
dica-kindle = في Amazon: الحساب › العضويات والاشتراكات › Kindle Unlimited › إلغاء.
dica-apple = خصم من Apple: قد يكون iCloud+ أو Apple Music أو Apple TV+ أو اشتراك تطبيق اشتريته على iPhone. لمعرفة أيّها وإلغائه: على iPhone من الإعدادات › اسمك › الاشتراكات؛ وعلى الكمبيوتر من apps.apple.com/account/subscriptions.
dica-googleplay = خصم من Google Play: إنه اشتراك تطبيق على هاتف Android. لمعرفة أيّها وإلغائه: متجر Play › صورة الملف الشخصي › الدفعات والاشتراكات › الاشتراكات، أو play.google.com/store/account/subscriptions.
dica-googleone = في one.google.com › الإعدادات › إلغاء الاشتراك. تحقّق أولًا من أن ما تخزّنه يتسع في مساحة 15 غيغابايت المجانية.
dica-dropbox = من المتصفح: صورة الملف الشخصي › الإعدادات › الخطة › إلغاء الخطة.
dica-microsoft = في account.microsoft.com/services: إدارة › إلغاء الاشتراك (أو إيقاف الفوترة المتكررة). يتضمن 1 تيرابايت على OneDrive.
dica-xbox = في account.microsoft.com/services: Game Pass › إدارة › إلغاء الاشتراك.
dica-playstation = من الجهاز أو الموقع: إعدادات الحساب › إدارة الاشتراكات › إيقاف التجديد التلقائي.
dica-nintendo = في accounts.nintendo.com › المتجر › إعدادات التجديد التلقائي.
dica-adobe = في account.adobe.com › الخطط › إدارة الخطة › إلغاء. تنبيه: الخطة السنوية المدفوعة شهريًا قد تفرض رسومًا إذا أُلغيت قبل نهاية السنة.
dica-canva = في Canva: الإعدادات › الفوترة والخطط › إلغاء الاشتراك.
dica-chatgpt = في ChatGPT: الملف الشخصي › الإعدادات › الحساب › إدارة › إلغاء الخطة.
dica-github = في github.com › Settings › Billing and plans › ألغِ الخطة أو خفّضها.
dica-notion = في Notion: الإعدادات › الفوترة › التحويل إلى الخطة المجانية.
dica-zoom = في zoom.us › الحساب › الفوترة › إلغاء الاشتراك.
dica-linkedin = في LinkedIn: أنا › مزايا Premium › إدارة الاشتراك › إلغاء.
dica-norton = في my.norton.com › اشتراكاتي › إيقاف التجديد التلقائي. برامج مكافحة الفيروسات تتجدد عادةً من تلقاء نفسها بسعر أعلى من سعر الشراء.
dica-mcafee = في mcafee.com › حسابي › الاشتراكات › إيقاف التجديد التلقائي.
dica-kaspersky = في my.kaspersky.com › الاشتراكات › إيقاف التجديد التلقائي.
dica-smartfit = من تطبيق Smart Fit أو موقعه، في منطقة الأعضاء؛ راجع في العقد مدة الإشعار المسبق وشروط الخطة السنوية.
dica-wellhub = من التطبيق: الملف الشخصي › خطتي › إلغاء الخطة. إن كان الخصم عن طريق جهة عملك فقد تكون لها قواعدها الخاصة.
dica-totalpass = في تطبيق TotalPass: Perfil › Plano › Cancelar.
dica-strava = من المتصفح: الإعدادات › حسابي › إدارة الاشتراك.
dica-ifood = في تطبيق iFood: Perfil › Clube iFood › Cancelar assinatura.
dica-rappi = في تطبيق Rappi: Perfil › Rappi Prime › Cancelar.
dica-uberone = في تطبيق Uber: الحساب › Uber One › إدارة العضوية › إلغاء.
dica-meli = في Mercado Livre: Meu perfil › Assinaturas › Meli+ › Cancelar.
dica-semparar = من تطبيق Sem Parar أو خدمة العملاء؛ أعِد الملصق الإلكتروني إن طلب العقد ذلك.
dica-veloe = من تطبيق Veloe أو خدمة العملاء.
dica-conectcar = من تطبيق ConectCar أو خدمة العملاء.
dica-duolingo = إن اشتركت من الهاتف فألغِ الاشتراك من المتجر (App Store أو Google Play)؛ ومن الموقع: الإعدادات › Super Duolingo.
dica-hotmart = في consumer.hotmart.com › مشترياتي › الاشتراكات › إلغاء. الدعم مسؤولية صاحب الدورة.
dica-tinder = إن اشتركت من الهاتف فألغِ الاشتراك من المتجر (App Store أو Google Play). حذف التطبيق لا يلغي الاشتراك.
dica-bumble = إن اشتركت من الهاتف فألغِ الاشتراك من المتجر (App Store أو Google Play). حذف التطبيق لا يلغي الاشتراك.
dica-patreon = في patreon.com › الإعدادات › العضويات › تعديل › إلغاء.
dica-nytimes = في myaccount.nytimes.com › الاشتراك › إلغاء (في بعض الدول عبر الدردشة فقط).
dica-folha = عبر خدمة المشتركين؛ وبحسب القانون البرازيلي يجب أن يكون الإلغاء ممكنًا عبر القناة نفسها التي تم بها الاشتراك.
dica-estadao = عبر خدمة المشتركين؛ وبحسب القانون البرازيلي يجب أن يكون الإلغاء ممكنًا عبر القناة نفسها التي تم بها الاشتراك.
dica-anuidade = اتصل بالبنك أو استخدم التطبيق واطلب الإعفاء من الرسوم السنوية أو الانتقال إلى بطاقة بلا رسوم سنوية. كثير من البنوك تمنح خصمًا لمن يطلب.
dica-tarifa = اطلب من البنك الخدمات الأساسية بلا رسوم (في البرازيل يلتزم كل بنك بتقديمها) أو باقة أصغر. يمكنك الطلب من التطبيق أو في الفرع.

## الأخطاء

erro-nao-achada = الاشتراك غير موجود.
erro-guardar-lista = تعذّر حفظ القائمة (⁨{ $erro }⁩).
erro-sem-nome = أدخل اسمًا للاشتراك.
erro-valor = تحقّق من المبلغ.
erro-moeda = تحقّق من العملة.
erro-dia = يجب أن يكون يوم الخصم بين 1 و31.
erro-formato-pdf = ملف PDF: صدِّر الكشف بصيغة OFX أو CSV من تطبيق البنك أو موقعه.
erro-formato-xlsx = ملف Excel (.xlsx): صدِّر الكشف بصيغة OFX أو CSV من تطبيق البنك أو موقعه.
erro-formato-xls = ملف Excel قديم (.xls): صدِّر الكشف بصيغة OFX أو CSV من تطبيق البنك أو موقعه.
erro-formato-imagem = ملف صورة: صدِّر الكشف بصيغة OFX أو CSV من تطبيق البنك أو موقعه.
erro-sem-lancamentos = لم يُعثر في هذا الملف على أي حركات (التاريخ والوصف والمبلغ).
erro-vazio = الملف فارغ.
erro-grande-demais = الملف أكبر من أن يكون كشف حساب.
erro-abrir = تعذّر فتح الملف (⁨{ $erro }⁩).
erro-so-windows = على Windows فقط.
erro-tarefa-criar = لم يُنشئ Windows المهمة: ⁨{ $erro }⁩
erro-tarefa-apagar = لم يحذف Windows المهمة: ⁨{ $erro }⁩
erro-endereco = العنوان غير مسموح به.
erro-janela-parou = توقفت نافذة Lumora Subscriptions عن العمل عدة مرات متتالية، لذا سيُغلق البرنامج. تبقى قائمتك كما حُفظت آخر مرة. إذا تكرر ذلك، فأغلق برامج أخرى لتحرير الذاكرة ثم افتح Lumora Subscriptions من جديد.

## الرسائل (قد تختلف لغة الرسالة عن لغة الشاشات)

carta-lacuna-conta = [البريد الإلكتروني أو اسم المستخدم للحساب]
carta-lacuna-nome = [اسمك]
carta-lacuna-cartao = [البنك وآخر أرقام البطاقة]
carta-lacuna-lista = - [التاريخ]: [المبلغ] ([الوصف في الكشف])
carta-lacuna-total = [المجموع]
carta-protocolo = (رقم المرجع ⁨{ $protocolo }⁩)
carta-cancelamento-assunto = إلغاء اشتراك ⁨{ $servico }⁩
carta-cancelamento-texto =
    مرحبًا فريق ⁨{ $servico }⁩،

    أطلب إلغاء اشتراكي في ⁨{ $servico }⁩ المرتبط بالحساب ⁨{ $conta }⁩، اعتبارًا من اليوم ⁨{ $hoje }⁩.

    وأطلب أيضًا:
    1. تأكيدًا كتابيًا للإلغاء مع رقم مرجعي؛
    2. عدم إجراء أي خصم جديد اعتبارًا من هذا التاريخ؛
    3. استرداد المبلغ المقابل للفترة المدفوعة وغير المستخدمة بشكل تناسبي، متى سمحت الشروط أو القانون بذلك.

    مع الشكر،
    ⁨{ $nome }⁩
carta-estorno-assunto = طلب استرداد: خصم غير مستحق من ⁨{ $servico }⁩
carta-estorno-cancelei = ألغيت الاشتراك في ⁨{ $data }⁩⁨{ $protocolo }⁩.
carta-estorno-texto =
    مرحبًا فريق ⁨{ $servico }⁩،

    ⁨{ $cancelou }⁩سُجّلت على الحساب ⁨{ $conta }⁩ عمليات الخصم التالية، وأعدّها غير مستحقة:

    ⁨{ $lista }⁩

    المجموع: ⁨{ $total }⁩.

    أطلب استرداد هذا المبلغ إلى وسيلة الدفع نفسها (⁨{ $cartao }⁩)، وتأكيدًا كتابيًا برقم مرجعي، وعدم إجراء أي خصم جديد.

    إن لم أتلقَّ ردًا خلال 5 أيام عمل، فسأعترض على هذه العمليات لدى البنك المُصدر للبطاقة.

    مع الشكر،
    ⁨{ $nome }⁩
carta-contestacao-assunto = اعتراض على عمليات شراء: ⁨{ $servico }⁩
carta-contestacao-cancelada = أُلغي الاشتراك في ⁨{ $data }⁩⁨{ $protocolo }⁩، أي قبل هذه العمليات.
carta-contestacao-texto =
    تحية طيبة وبعد،

    أودّ الاعتراض على العمليات التالية التي أجراها التاجر ⁨{ $servico }⁩ على بطاقتي ⁨{ $cartao }⁩:

    ⁨{ $lista }⁩

    المجموع: ⁨{ $total }⁩.

    ⁨{ $cancelou }⁩طلبت استرداد المبلغ من التاجر مباشرةً ولم أحصل على استجابة. أطلب فتح اعتراض، واسترداد المبلغ، وحظر أي خصم متكرر جديد من هذا التاجر على بطاقتي.

    يمكنني إرسال ما يُثبت الإلغاء والمراسلات مع خدمة العملاء.

    مع الشكر،
    ⁨{ $nome }⁩

## التقرير وجدول البيانات

rel-titulo = الاشتراكات
rel-de = تقرير بتاريخ ⁨{ $data }⁩
rel-feito-por = أعدّه ⁨{ $nome }⁩
rel-por-mes-moeda = شهريًا (⁨{ $moeda }⁩)
rel-economia = التوفير من الإلغاءات
rel-valor-por-mes = ⁨{ $valor }⁩ شهريًا
rel-assinaturas = الاشتراكات
rel-ativas = { $n ->
   *[other] النشطة: ⁨{ $qtd }⁩
}
rel-em-teste = { $n ->
   *[other] في التجربة: ⁨{ $qtd }⁩
}
rel-pausadas = { $n ->
   *[other] المتوقفة مؤقتًا: ⁨{ $qtd }⁩
}
rel-canceladas = { $n ->
   *[other] الملغاة: ⁨{ $qtd }⁩
}
rel-todas = كل الاشتراكات
rel-por-categoria = حسب الفئة (⁨{ $moeda }⁩)
rel-proximos-30 = الأيام الثلاثون القادمة
rel-fim-do-teste = نهاية التجربة المجانية
rel-rodape = المبالغ الشهرية تجمع اشتراكات ذات فترات مختلفة (السنوي مقسومًا على 12، والأسبوعي مضروبًا في 52 ومقسومًا على 12). التواريخ تقديرات مبنية على عمليات الخصم السابقة: قد تغيّر الخدمة اليوم. أُنشئ بواسطة Lumora Subscriptions ⁨{ $versao }⁩ على هذا الكمبيوتر نفسه، دون إرسال أي شيء إلى الإنترنت.
rel-pdf = للحفظ بصيغة PDF: طباعة › حفظ بصيغة PDF.
col-assinatura = الاشتراك
col-categoria = الفئة
col-moeda = العملة
col-valor = المبلغ
col-periodo = الفترة
col-por-mes = شهريًا
col-por-ano = سنويًا
col-proxima = الخصم التالي
col-situacao = الحالة
col-pagamento = الدفع
col-responsavel = المسؤول
col-centro-de-custo = مركز التكلفة
col-notas = ملاحظات
col-data = التاريخ

## سطر الأوامر

cli-sobre = Lumora Subscriptions: يكتشف الاشتراكات في كشوف حسابك المصرفي وبطاقتك (OFX وCSV) وينبّهك قبل الخصم. لا يغادر أي شيء جهازك.
cli-ajuda-analisar = يقرأ الكشوف ويعرض عمليات الخصم المتكررة، دون تعديل القائمة.
cli-ajuda-importar = يقرأ الكشوف ويضيف ما وجده إلى قائمة اشتراكاتك.
cli-ajuda-listar = يعرض قائمة الاشتراكات مع المجاميع الشهرية والسنوية.
cli-ajuda-avisos = يعرض تنبيهات اليوم: تجارب توشك على الانتهاء، وتجديدات، وزيادات في الأسعار، وخصم مزدوج.
cli-ajuda-relatorio = يُنشئ تقرير HTML في مجلد التقارير.
cli-ajuda-planilha = يُنشئ جدول بيانات CSV في مجلد التقارير.
cli-arg-idioma = لغة الرسائل: pt-BR أو pt-PT أو en أو es أو fr أو de أو it أو ja أو ar.
cli-arg-hoje = تاريخ اليوم بصيغة YYYY-MM-DD (للاختبار).
cli-arg-arquivos = ملفات الكشوف بصيغة OFX أو CSV.
cli-arg-moeda = عملة الكشوف التي لا تذكر عملتها (BRL إن لم تُحدَّد).
cli-arg-simular = يعرض ما سيتغير دون حفظ أي شيء.
cli-arg-destino = المجلد الذي يُحفظ فيه الملف.
cli-data-invalida = تاريخ غير صالح: استخدم YYYY-MM-DD.
cli-diga-extratos = حدّد الكشوف المراد قراءتها (ملفات OFX أو CSV).
cli-arquivo-lido = ⁨{ $caminho }⁩: قُرئت ⁨{ $lancamentos }⁩
cli-fatura-cartao = كشف بطاقة ائتمان
cli-arquivo-periodo = من ⁨{ $de }⁩ إلى ⁨{ $ate }⁩
cli-repetem = { $n ->
    [one] عملية خصم واحدة متكررة
    [two] عمليتا خصم متكررتان
    [few] ⁨{ $qtd }⁩ عمليات خصم متكررة
   *[other] ⁨{ $qtd }⁩ عملية خصم متكررة
}
cli-confira = (للمراجعة)
cli-uma-so = عملية خصم واحدة فقط حتى الآن
cli-vezes-proxima = ⁨{ $vezes }⁩؛ والتالية متوقعة في ⁨{ $data }⁩
cli-subiu-de = ارتفع من ⁨{ $valor }⁩
cli-parou = توقف الخصم
cli-parcelados = مشتريات بالتقسيط:
cli-parcela = القسط ⁨{ $parcela }⁩ من ⁨{ $total }⁩: ⁨{ $valor }⁩ (المتبقي ⁨{ $falta }⁩)
cli-subiu = ارتفع سعر ⁨{ $nome }⁩ من ⁨{ $de }⁩ إلى ⁨{ $para }⁩.
cli-apos = خصم ⁨{ $nome }⁩ ⁨{ $vezes }⁩ بعد الإلغاء.
cli-resultado = جديدة: ⁨{ $novas }⁩. محدَّثة: ⁨{ $atualizadas }⁩. للمراجعة: ⁨{ $conferir }⁩.
cli-simulacao = محاكاة: لم يُحفظ أي شيء.
cli-nao-guardou = تعذّر حفظ القائمة: ⁨{ $erro }⁩
cli-lista-vazia = القائمة فارغة. استورد كشف حساب أو أضف اشتراكًا.
cli-proxima = التالي في ⁨{ $data }⁩
cli-teste-ate = تجربة مجانية حتى ⁨{ $data }⁩
cli-pausada = متوقف مؤقتًا
cli-cancelada-em = أُلغي في ⁨{ $data }⁩
cli-total = المجموع بعملة ⁨{ $moeda }⁩: ⁨{ $mes }⁩ شهريًا، و⁨{ $ano }⁩ سنويًا
cli-economia = التوفير من الإلغاءات: ⁨{ $valor }⁩ شهريًا
cli-nada-avisar = لا توجد تنبيهات اليوم.
cli-salvo = حُفظ في ⁨{ $caminho }⁩
cli-nao-salvou = تعذّر الحفظ: ⁨{ $erro }⁩
