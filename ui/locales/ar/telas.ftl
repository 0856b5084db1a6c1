# Lumora Subscriptions: عبارات الشاشات وحدها (باللغة العربية).
# تقرأ الشاشات أيضًا الملف assinaturas.ftl (الفئات والفترات ونصائح أماكن الإلغاء والتنبيهات والرسائل).

## شريط العنوان
tb-aviso = دون كلمة مرور البنك: تُقرأ الكشوف على هذا الكمبيوتر
tb-idioma = اللغة
tb-tema = المظهر الفاتح أو الداكن
tb-minimizar = تصغير
tb-maximizar = تكبير
tb-fechar = إغلاق

## الشريط الجانبي
rail-titulo = الاشتراكات
nav-resumo = الملخص
nav-resumo-sub = كم تدفع
nav-lista = القائمة
nav-lista-sub = كل اشتراكاتك
nav-importar = قراءة كشف
nav-importar-sub = ملف OFX أو CSV من البنك
nav-calendario = التقويم
nav-calendario-sub = عمليات الخصم القادمة
nav-avisos = التنبيهات
nav-avisos-sub = التجارب والتجديدات
nav-cancelar = الإلغاء
nav-cancelar-sub = أين تلغي، والرسائل
rail-relatorio = التقرير وجدول البيانات
rail-versao = الإصدار ⁨{ $versao }⁩

## متى (في الشاشات، دون التاريخ)
quando-em-n-dias = { $n ->
    [one] بعد يوم واحد
    [two] بعد يومين
    [few] بعد ⁨{ $qtd }⁩ أيام
   *[other] بعد ⁨{ $qtd }⁩ يومًا
}

## الوسوم
tag-teste-ate = تجربة حتى ⁨{ $data }⁩
tag-apos = خصم بعد الإلغاء
tag-dobro = خصم مزدوج
tag-subiu = ارتفع السعر

## الأخطاء
erro-tela-nao-achada = لم يعد هذا الاشتراك في القائمة.
erro-tela-disco = تعذّر حفظ القائمة على هذا الكمبيوتر (⁨{ $erro }⁩).

## البداية
vazio-titulo = ابدأ بكشف حسابك المصرفي
vazio-texto = يقرأ البرنامج ملف OFX أو CSV الذي تنزّله من البنك، ويكتشف بنفسه ما يتكرر كل شهر أو كل سنة. دون كلمة مرور البنك، ودون إرسال أي شيء إلى الإنترنت.
vazio-ler = قراءة كشف
vazio-mao = إضافة يدويًا

## الملخص
res-titulo-antes = تدفع{ " " }
res-titulo-depois = { " " }شهريًا على الاشتراكات
res-lead = أي ⁨{ $ano }⁩ سنويًا على ⁨{ $assinaturas }⁩. وتُوزَّع الاشتراكات السنوية على 12 شهرًا.
res-somando = مجموع النشطة والتجريبية
res-mais = وأيضًا ⁨{ $valores }⁩
res-se-nada-mudar = إن لم يتغير شيء
res-ativas = كلها نشطة
res-em-teste = { $n ->
    [one] اشتراك واحد في تجربة مجانية
    [two] اشتراكان في تجربة مجانية
    [few] ⁨{ $qtd }⁩ اشتراكات في تجربة مجانية
   *[other] ⁨{ $qtd }⁩ اشتراكًا في تجربة مجانية
}
res-economia = التوفير
res-economia-sub = { $n ->
    [one] شهريًا بفضل إلغاء واحد
    [two] شهريًا بفضل إلغاءين
    [few] شهريًا بفضل ⁨{ $qtd }⁩ إلغاءات
   *[other] شهريًا بفضل ⁨{ $qtd }⁩ إلغاءً
}
res-vazio-titulo = كم تدفع على الاشتراكات؟
res-vazio-lead = أحضر كشف حسابك أو كشف بطاقتك، وسيجمع البرنامج كل ما يتكرر.
res-atencao = يحتاج إلى انتباه
res-ver-avisos = عرض كل التنبيهات
res-7-dias = خلال الأيام السبعة القادمة
res-nenhuma = لا عمليات خصم خلال الأيام السبعة القادمة.
res-por-categoria = حسب الفئة (شهريًا)
res-lista-com-erro = تعذّرت قراءة قائمة اشتراكاتك، لذلك تظهر فارغة. حُفظت نسخة من الملف كما كان في:

## القائمة
lista-lead = انقر على اشتراك لتعديله أو إيقافه مؤقتًا أو إلغائه.
lista-filtro = تصفية القائمة
filtro-todas = الكل
filtro-ativas = النشطة
filtro-teste = في التجربة
filtro-canceladas = الملغاة والمتوقفة
lista-acrescentar = إضافة
lista-nada = لا اشتراكات ضمن هذا التصنيف.
lista-proxima = الخصم التالي: ⁨{ $quando }⁩

## التعديل
ed-titulo-nova = اشتراك جديد
ed-sub-nova = أدخل الاسم والمبلغ؛ والباقي اختياري.
ed-precos = السعر: ⁨{ $precos }⁩
ed-preco-desde = ⁨{ $valor }⁩ منذ ⁨{ $data }⁩
ed-vista = آخر عملية خصم ظهرت في الكشف بتاريخ ⁨{ $data }⁩.
ed-a-mao = أُضيف يدويًا.
ed-nome = الاسم
ed-nome-ex = مثال: Netflix أو Spotify أو النادي الرياضي
ed-cobra = دورة الخصم
ed-sit-teste = تجربة مجانية
ed-sit-cancelada = ملغى
ed-teste-acaba = تنتهي التجربة في
ed-cancelada-em = أُلغي في
ed-como-paga = طريقة الدفع
ed-como-paga-ex = مثال: بطاقة Visa المنتهية بـ 1234 أو تحويل بنكي (لا تكتب رقم البطاقة كاملًا أبدًا)
ed-responsavel-ex = مثال: سارة
ed-centro-ex = مثال: المنزل، المكتب
ed-notas-ex = مثال: خطة عائلية مشتركة مع أحمد
ed-onde-cancelar = أين تلغي:
ed-erro-valor = تحقّق من المبلغ (مثال: ⁨{ $exemplo }⁩).
ed-tirar-da-lista = إزالة من القائمة
ed-tirar-pergunta = إزالته من القائمة؟ (لا يلغي ذلك الاشتراك لدى الخدمة.)
ed-tirar = إزالة
ed-nao = لا
ed-cancelar-esta = إلغاء هذا الاشتراك
ed-salvar = حفظ

## قراءة كشف
imp-titulo = قراءة كشف البنك
imp-lead = نزّل كشف الحساب أو كشف البطاقة من تطبيق البنك أو موقعه بصيغة OFX أو CSV، ثم أحضره إلى هنا. كلما زادت الأشهر كان أفضل: مع 3 إلى 6 أشهر يكتشف البرنامج ما هو شهري، ومع أكثر من سنة يكتشف ما هو سنوي أيضًا.
imp-arraste = اسحب ملفات OFX أو CSV إلى هنا
imp-lendo = جارٍ قراءة الكشف…
imp-varios = يمكنك إحضار عدة ملفات معًا: أشهر مختلفة، والحساب والبطاقة. والحركة نفسها في ملفين تُحسب مرة واحدة فقط.
imp-escolher = اختيار الملفات
imp-moeda-dica = العملة إن لم يذكرها الملف
imp-onde-titulo = من أين تحصل على الكشف
imp-onde-texto = في تطبيق البنك: كشف الحساب › تصدير (أو مشاركة) › OFX أو CSV. وفي موقع البنك ابحث عن خيار مثل "حفظ بصيغة OFX/Money" أو "Excel/CSV". وللبطاقة: كشف البطاقة › تصدير.
imp-pdf-titulo = لديك ملف PDF فقط؟
imp-pdf-texto = ملف PDF لا يصلح: إنه صورة للصفحة دون البيانات. ابحث عن خيار OFX أو CSV؛ فمعظم البنوك توفره، وأحيانًا باسم Money أو Excel.
imp-nada-sai-titulo = لا شيء يغادر جهازك
imp-nada-sai-texto = يُقرأ الملف على هذا الكمبيوتر ولا يُحفظ. لا يبقى إلا ما تختار إضافته إلى القائمة.
imp-lidos = { $n ->
    [one] قُرئت حركة واحدة
    [two] قُرئت حركتان
    [few] قُرئت ⁨{ $qtd }⁩ حركات
   *[other] قُرئت ⁨{ $qtd }⁩ حركة
}
imp-lidos-periodo = { $n ->
    [one] قُرئت حركة واحدة، من ⁨{ $de }⁩ إلى ⁨{ $ate }⁩
    [two] قُرئت حركتان، من ⁨{ $de }⁩ إلى ⁨{ $ate }⁩
    [few] قُرئت ⁨{ $qtd }⁩ حركات، من ⁨{ $de }⁩ إلى ⁨{ $ate }⁩
   *[other] قُرئت ⁨{ $qtd }⁩ حركة، من ⁨{ $de }⁩ إلى ⁨{ $ate }⁩
}
imp-atualizadas = { $n ->
    [one] حُدِّث اشتراك واحد في القائمة بعمليات الخصم الواردة في الكشف.
    [two] حُدِّث اشتراكان في القائمة بعمليات الخصم الواردة في الكشف.
    [few] حُدِّثت ⁨{ $qtd }⁩ اشتراكات في القائمة بعمليات الخصم الواردة في الكشف.
   *[other] حُدِّث ⁨{ $qtd }⁩ اشتراكًا في القائمة بعمليات الخصم الواردة في الكشف.
}
imp-subiu = ارتفع سعر ⁨{ $nome }⁩ من ⁨{ $de }⁩ إلى ⁨{ $para }⁩.
imp-apos = { $n ->
    [one] خصم ⁨{ $nome }⁩ مرة واحدة بعد الإلغاء: راجع "التنبيهات".
    [two] خصم ⁨{ $nome }⁩ مرتين بعد الإلغاء: راجع "التنبيهات".
    [few] خصم ⁨{ $nome }⁩ ⁨{ $qtd }⁩ مرات بعد الإلغاء: راجع "التنبيهات".
   *[other] خصم ⁨{ $nome }⁩ ⁨{ $qtd }⁩ مرة بعد الإلغاء: راجع "التنبيهات".
}
imp-guardadas = { $n ->
    [one] حُفظ اشتراك واحد في القائمة.
    [two] حُفظ اشتراكان في القائمة.
    [few] حُفظت ⁨{ $qtd }⁩ اشتراكات في القائمة.
   *[other] حُفظ ⁨{ $qtd }⁩ اشتراكًا في القائمة.
}
imp-ver-resumo = عرض الملخص
imp-achei = { $n ->
    [one] وجدت عملية خصم واحدة متكررة
    [two] وجدت عمليتَي خصم متكررتين
    [few] وجدت ⁨{ $qtd }⁩ عمليات خصم متكررة
   *[other] وجدت ⁨{ $qtd }⁩ عملية خصم متكررة
}
imp-marque = حدّد ما تريد الاحتفاظ به. تظهر أيضًا فواتير المنزل والتحويلات إلى أشخاص: اختر لها "ليس اشتراكًا" فلن تعود للظهور.
imp-nada-novo = لا عمليات خصم متكررة جديدة في هذه الكشوف.
conf-alta = ثقة عالية
conf-media = للمراجعة
conf-baixa = عملية خصم واحدة فقط
imp-periodo-a-confirmar = الفترة غير مؤكدة
imp-subiu-de = ارتفع من ⁨{ $valor }⁩
imp-parou = توقف الخصم
imp-ultima = آخرها في ⁨{ $data }⁩
imp-proxima-por-volta = التالية نحو ⁨{ $data }⁩
imp-nao-e = ليس اشتراكًا
imp-guardar = حفظ ⁨{ $assinaturas }⁩
imp-guardar-escolhas = حفظ الاختيارات
imp-depois = يمكنك تغيير كل شيء لاحقًا من القائمة.
imp-parcelados = مشتريات بالتقسيط
imp-parcelados-sub = ليست اشتراكات: تنتهي من تلقاء نفسها مع القسط الأخير.
imp-parcela = القسط ⁨{ $parcela }⁩ من ⁨{ $total }⁩ في ⁨{ $data }⁩
imp-faltam = المتبقي ⁨{ $valor }⁩
dlg-extratos = اختر الكشوف (OFX أو CSV)
dlg-filtro-extratos = الكشوف
dlg-filtro-todos = كل الملفات

## التقويم
cal-titulo = ما سيُخصم
cal-lead = عمليات الخصم المتوقعة خلال الأيام الستين القادمة، يومًا بيوم، بناءً على تواريخ عمليات الخصم السابقة.
cal-proximos = { $n ->
    [one] خلال يوم واحد
    [two] خلال يومين
    [few] خلال ⁨{ $qtd }⁩ أيام
   *[other] خلال ⁨{ $qtd }⁩ يومًا
}
cal-cobrancas = عمليات الخصم
cal-nada = لا عمليات خصم متوقعة خلال الأيام الستين القادمة.
cal-fim-teste = نهاية التجربة المجانية: أول عملية خصم
cal-teste-acaba = تنتهي التجربة

## التنبيهات
av-titulo = تنبيهات اليوم
av-lead = تجارب مجانية توشك على الانتهاء، وتجديدات سنوية، وزيادات في الأسعار، وعمليات خصم بعد الإلغاء.
av-nada = لا شيء يستدعي التنبيه اليوم.
av-como-cancelar = كيفية الإلغاء
av-editar = تعديل
av-mudar-ativa = التغيير إلى "نشط"
av-como = طريقة التنبيه
av-antecedencia = التنبيه المسبق
av-antecedencia-sub = الاشتراكات السنوية ونصف السنوية تنبّه قبل 30 يومًا، ونهاية التجربة المجانية قبل 3 أيام.
av-dias-antes = { $n ->
    [one] قبل يوم واحد
    [two] قبل يومين
    [few] قبل ⁨{ $qtd }⁩ أيام
   *[other] قبل ⁨{ $qtd }⁩ يومًا
}
av-ao-ligar = التنبيه عند تشغيل الكمبيوتر
av-ao-ligar-sub = عند تسجيل الدخول إلى Windows، يراجع البرنامج القائمة ولا يفتح إلا إذا كان هناك ما يستدعي التنبيه (مرة واحدة يوميًا). ولا يبقى قيد التشغيل طوال الوقت.

## الإلغاء
canc-titulo = إلغاء اشتراك
canc-lead = اعرف أين تلغي، وسجّل التاريخ، وإن خُصم منك بعد ذلك فاطلب استرداد المبلغ برسالة جاهزة.
canc-vazia = لا اشتراكات في القائمة بعد.
canc-onde = أين تلغي ⁨{ $nome }⁩
canc-onde-generico = ابحث في موقع الخدمة أو تطبيقها عن: الحساب، أو الاشتراك، أو الخطة. إن اشتركت من الهاتف فالإلغاء يكون عادةً من المتجر (App Store أو Google Play). حذف التطبيق لا يلغي الاشتراك.
canc-site-oficial = فتح الموقع الرسمي
canc-ja-cancelou = هل ألغيته بالفعل؟
canc-ja-cancelou-sub = سجّل تاريخ الإلغاء: يخرج الاشتراك من المجاميع، وإن ظهرت عملية خصم بعده في الكشف التالي يصلك تنبيه.
canc-marcar = تحديده كملغى
canc-cancelada-em = أُلغي في ⁨{ $data }⁩.
canc-cobrou-depois = { $n ->
    [one] بعد ذلك خُصم مرة واحدة: اطلب استرداد المبلغ.
    [two] بعد ذلك خُصم مرتين: اطلب استرداد المبلغ.
    [few] بعد ذلك خُصم ⁨{ $qtd }⁩ مرات: اطلب استرداد المبلغ.
   *[other] بعد ذلك خُصم ⁨{ $qtd }⁩ مرة: اطلب استرداد المبلغ.
}
canc-nenhuma-depois = لا عمليات خصم بعد ذلك.
canc-escrever-titulo = كتابة رسالة
carta-tipo-cancelamento = طلب الإلغاء
carta-tipo-cancelamento-sub = إلى الخدمة، عبر الدردشة أو البريد الإلكتروني أو النموذج الخاص بها.
carta-tipo-estorno = طلب استرداد المبلغ
carta-tipo-estorno-sub = إلى الخدمة: خصم بعد الإلغاء أو خصم مزدوج.
carta-tipo-contestacao = الاعتراض عبر البطاقة
carta-tipo-contestacao-sub = إلى البنك، حين لا تحل الخدمة المشكلة.
canc-seu-nome = اسمك
canc-conta = البريد الإلكتروني أو اسم المستخدم للحساب
canc-protocolo = رقم الطلب (إن وُجد)
canc-cartao = البنك وآخر أرقام البطاقة
canc-idioma = لغة الرسالة
canc-escrever = كتابة الرسالة
canc-escrever-de-novo = إعادة الكتابة
canc-copiar = نسخ
canc-copiado = تم النسخ
canc-nao-copiou = تعذّر النسخ. حدّد النص واضغط Ctrl+C.
canc-modelo = هذا نموذج: راجع البيانات وعدّل النص قبل إرساله.

## التقرير
relp-sub = يُفتح التقرير في المتصفح لطباعته أو حفظه بصيغة PDF: القائمة، والمجاميع حسب الفئة، والأيام الثلاثون القادمة. ويُفتح جدول البيانات (CSV) في Excel، للمحاسبة أو لتقسيم مصاريف المنزل.
relp-empresa = الشركة أو المكتب (اختياري)
relp-empresa-ex = مثال: مكتب المثال للمحاسبة
relp-feito-por = من إعداد (اختياري)
relp-feito-por-ex = مثال: ليلى حسن
relp-salvo = حُفظ باسم ⁨{ $arquivo }⁩ وفُتح. للحصول على PDF، اطبعه واختر "حفظ بصيغة PDF".
relp-pasta = فتح مجلد التقارير
relp-planilha = جدول البيانات (CSV)
relp-relatorio = التقرير

## بيانات للمثال
ex-nome = محمد عبد الله
ex-email = mohammed@example.com
ex-cartao = بطاقة Visa المنتهية بـ 1234
