### Lumora Subscriptions: frases del motor y de la línea de comandos, en español.
### Las pantallas también leen este archivo; la frase que falte aquí aparece en portugués de Brasil.

## Cantidades (plural: $n es el número; $qtd, el número escrito en el idioma)

un-cobrancas = { $n ->
    [one] { $qtd } cobro
   *[other] { $qtd } cobros
}
un-assinaturas = { $n ->
    [one] { $qtd } suscripción
   *[other] { $qtd } suscripciones
}
un-dias = { $n ->
    [one] { $qtd } día
   *[other] { $qtd } días
}
un-vezes = { $n ->
    [one] { $qtd } vez
   *[other] { $qtd } veces
}
un-lancamentos = { $n ->
    [one] { $qtd } movimiento
   *[other] { $qtd } movimientos
}

## Cuándo

quando-hoje = hoy
quando-amanha = mañana
quando-em-dias = { $n ->
   *[other] en { $qtd } días ({ $data })
}
quando-em = el { $data }

## Periodos

periodo-semanal = por semana
periodo-mensal = al mes
periodo-bimestral = cada 2 meses
periodo-trimestral = cada 3 meses
periodo-semestral = cada 6 meses
periodo-anual = al año

## Categorías

cat-video = Películas y series
cat-musica = Música y audio
cat-jogos = Videojuegos
cat-nuvem = Almacenamiento en la nube
cat-software = Programas y herramientas
cat-seguranca = Antivirus y seguridad
cat-noticias = Periódicos y revistas
cat-leitura = Libros
cat-saude = Gimnasio y salud
cat-delivery = Comida a domicilio y supermercado
cat-transporte = Transporte y peajes
cat-compras = Clubes de compras
cat-educacao = Cursos e idiomas
cat-relacionamento = Citas
cat-lojas = Tiendas de aplicaciones
cat-banco = Comisiones del banco y de la tarjeta
cat-outros = Otros

## Estado

sit-ativa = Activa
sit-teste-ate = Prueba gratis hasta el { $data }
sit-pausada = Pausada
sit-cancelada-em = Cancelada el { $data }

## Avisos

alerta-apos-titulo = { $nome } cobró después de la cancelación
alerta-apos-texto = Cancelaste el { $data } y el extracto muestra { $n ->
    [one] { $qtd } cobro
   *[other] { $qtd } cobros
} posteriores, por un total de { $total }. Pide el reembolso al servicio y, si no lo resuelve, reclama al banco o a la entidad emisora de la tarjeta. La carta ya está lista en Cancelar.
alerta-teste-acabando-titulo = La prueba gratis de { $nome } termina { $quando }
alerta-teste-acabando-texto = Después pasará a cobrarse { $valor } { $periodo }. Si no vas a seguir, cancela antes. Cancelar el último día suele mantener el acceso hasta el final de la prueba.
alerta-teste-acabou-titulo = La prueba gratis de { $nome } terminó
alerta-teste-acabou-texto = Terminó el { $data }: desde ahora se cobra { $valor } { $periodo }. Si todavía la usas, cámbiala a Activa; si no, cancélala.
alerta-dobro-titulo = { $nome } cobró dos veces
alerta-dobro-texto = El { $data } apareció un segundo cobro de { $valor }, a pocos días del anterior. Puede tratarse de dos cuentas, de un cambio de plan o de un error: revísalo y, si es un error, pide el reembolso.
alerta-aumento-titulo = { $nome } subió un { $pct }
alerta-aumento-texto = Pasó de { $de } a { $para } { $periodo } el { $data }: son { $ano } más al año. Vale la pena ver si hay un plan más barato o si todavía compensa.
alerta-renova-titulo = { $nome } se renueva { $quando }
alerta-renova-texto = Renovación de { $valor } ({ $periodo }). Las suscripciones largas se renuevan solas y muchas veces a precio completo: si no vas a seguir, cancela antes; si sigues, mira si hay descuento por renovar.
alerta-cobra-titulo = { $nome } cobra { $quando }
alerta-cobra-texto = { $valor } con { $pagamento }
alerta-sobreposicao-titulo = { $n ->
   *[other] { $qtd } suscripciones de { $categoria }
}
alerta-sobreposicao-texto = { $nomes }: { $valor } al mes entre todas. Puedes ir turnándolas: suscribirte a una, ver lo que quieras y cambiar al mes siguiente.
alerta-incluso-titulo = { $base } y { $extras }
alerta-mesmo-titulo = { $nome } aparece { $n ->
   *[other] { $qtd } veces
}
alerta-mesmo-texto = Puede ser una cuenta antigua olvidada o el mismo servicio contratado en la web y en la tienda del teléfono. Si es así, cancela una.

## Servicio que ya viene incluido en otro

incluso-youtube = YouTube Premium ya incluye YouTube Music: quizá no necesites otro servicio de música.
incluso-microsoft = Microsoft 365 ya incluye 1 TB en OneDrive: quizá no necesites otro almacenamiento en la nube.
incluso-primevideo = Amazon Prime ya incluye parte de Amazon Music; comprueba si todavía te hace falta Unlimited.

## Nombres que explican el cobro (los demás servicios conservan el nombre de la marca)

servico-apple = Apple (iCloud, Music, TV+ o una app)
servico-googleplay = Google Play (app de Android)
servico-hotmart = Hotmart (curso o club)
servico-anuidade = Cuota anual de la tarjeta
servico-tarifa = Paquete de comisiones del banco

## Dónde y cómo cancelar cada servicio del catálogo

dica-netflix = En la web o en la app: Cuenta › Membresía › Cancelar membresía. Sigue activa hasta el final del periodo ya pagado.
dica-disney = Desde el navegador: perfil › Cuenta › Suscripción › Cancelar. Si te suscribiste por la App Store, Google Play o tu operador, la cancelación se hace allí.
dica-max = En hbomax.com: perfil › Suscripción › Administrar › Cancelar. Si viene en un paquete de tu operador, cancela con el operador.
dica-primevideo = En Amazon: Cuenta › Gestionar tu membresía Prime › Finalizar membresía. Puedes elegir que termine al final del periodo.
dica-globoplay = En minhaconta.globo.com › Assinaturas › Cancelar. Si te suscribiste por la App Store, Google Play o la TV por cable, se cancela allí.
dica-paramount = En la web: Cuenta › Cancelar suscripción. Si viene de un socio (operador, Amazon), cancela con él.
dica-crunchyroll = En la web: perfil › Suscripción › Cancelar.
dica-youtube = En YouTube: foto de perfil › Compras y membresías › Administrar › Desactivar. Incluye YouTube Music.
dica-twitch = En Twitch: perfil › Suscripciones › elige el canal › No renovar.
dica-spotify = Desde el navegador, en spotify.com: Cuenta › Gestionar tu plan › Cancelar Premium.
dica-deezer = Desde el navegador: Ajustes de la cuenta › Gestionar mi suscripción › Cancelar.
dica-amazonmusic = En Amazon: Cuenta › Suscripciones › Amazon Music Unlimited › Cancelar.
dica-audible = En la web de Audible: Cuenta › Detalles de la cuenta › Cancelar suscripción. Usa antes tus créditos.
dica-kindle = En Amazon: Cuenta › Suscripciones › Kindle Unlimited › Cancelar.
dica-apple = Cobro de Apple: puede ser iCloud+, Apple Music, Apple TV+ o la suscripción de una app comprada en el iPhone. Para ver cuál es y cancelarla: en el iPhone, Ajustes › tu nombre › Suscripciones; desde el navegador, apps.apple.com/account/subscriptions.
dica-googleplay = Cobro de Google Play: es la suscripción de una app del teléfono Android. Para ver cuál es y cancelarla: Play Store › foto de perfil › Pagos y suscripciones › Suscripciones, o play.google.com/store/account/subscriptions.
dica-googleone = En one.google.com › Configuración › Cancelar suscripción. Antes, comprueba si lo que tienes guardado cabe en los 15 GB gratis.
dica-dropbox = Desde el navegador: foto de perfil › Configuración › Plan › Cancelar plan.
dica-microsoft = En account.microsoft.com/services: Administrar › Cancelar suscripción (o desactivar la facturación periódica). Incluye 1 TB en OneDrive.
dica-xbox = En account.microsoft.com/services: Game Pass › Administrar › Cancelar suscripción.
dica-playstation = En la consola o en la web: Configuración de la cuenta › Administración de suscripciones › Desactivar la renovación automática.
dica-nintendo = En accounts.nintendo.com › Tienda › Configuración de la renovación automática.
dica-adobe = En account.adobe.com › Planes › Administrar plan › Cancelar. Ojo: el plan anual de pago mensual puede cobrar una penalización si lo cancelas antes de que acabe el año.
dica-canva = En Canva: Configuración › Facturación y planes › Cancelar suscripción.
dica-chatgpt = En ChatGPT: perfil › Configuración › Cuenta › Administrar › Cancelar el plan.
dica-github = En github.com › Settings › Billing and plans › cancela o reduce el plan.
dica-notion = En Notion: Configuración › Facturación › cambia al plan gratuito.
dica-zoom = En zoom.us › Cuenta › Facturación › Cancelar suscripción.
dica-linkedin = En LinkedIn: Yo › Acceder a mis ventajas Premium › Gestionar suscripción › Cancelar.
dica-norton = En my.norton.com › Mis suscripciones › desactiva la renovación automática. Los antivirus suelen renovarse solos a un precio más alto que el de la compra.
dica-mcafee = En mcafee.com › Mi cuenta › Suscripciones › desactiva la renovación automática.
dica-kaspersky = En my.kaspersky.com › Suscripciones › desactiva la renovación automática.
dica-smartfit = En la app o en la web de Smart Fit, en el área del alumno; revisa en el contrato el preaviso y las condiciones del plan anual.
dica-wellhub = En la app: Perfil › Mi plan › Cancelar plan. Si el descuento viene de tu empresa, puede tener reglas propias.
dica-totalpass = En la app de TotalPass: Perfil › Plano › Cancelar.
dica-strava = Desde el navegador: Configuración › Mi cuenta › Administrar suscripción.
dica-ifood = En la app de iFood: Perfil › Clube iFood › Cancelar assinatura.
dica-rappi = En la app de Rappi: Perfil › Rappi Prime › Cancelar.
dica-uberone = En la app de Uber: Cuenta › Uber One › Administrar membresía › Cancelar.
dica-meli = En Mercado Libre: Mi perfil › Suscripciones › Meli+ › Cancelar.
dica-semparar = En la app o en la central de atención de Sem Parar; devuelve el tag si el contrato lo pide.
dica-veloe = En la app o en la central de atención de Veloe.
dica-conectcar = En la app o en la central de atención de ConectCar.
dica-duolingo = Si te suscribiste desde el teléfono, cancela en la tienda (App Store o Google Play); desde la web, en Configuración › Super Duolingo.
dica-hotmart = En consumer.hotmart.com › Mis compras › Suscripciones › Cancelar. El soporte lo da el productor del curso.
dica-tinder = Si te suscribiste desde el teléfono, cancela en la tienda (App Store o Google Play). Borrar la app no cancela la suscripción.
dica-bumble = Si te suscribiste desde el teléfono, cancela en la tienda (App Store o Google Play). Borrar la app no cancela la suscripción.
dica-patreon = En patreon.com › Configuración › Membresías › Editar › Cancelar.
dica-nytimes = En myaccount.nytimes.com › Suscripción › Cancelar (en algunos países, solo por chat).
dica-folha = Desde la central del suscriptor; la ley brasileña exige que se pueda cancelar por el mismo canal por el que se contrató.
dica-estadao = Desde la central del suscriptor; la ley brasileña exige que se pueda cancelar por el mismo canal por el que se contrató.
dica-anuidade = Llama al banco o usa la app y pide que te eximan de la cuota anual o que te cambien a una tarjeta sin cuota. Muchos bancos hacen un descuento a quien lo pide.
dica-tarifa = Pide al banco una cuenta básica sin comisiones (muchos bancos están obligados a ofrecerla) o un paquete más pequeño. Puedes pedirlo en la app o en la sucursal.

## Errores

erro-nao-achada = No se encontró la suscripción.
erro-guardar-lista = No se pudo guardar la lista ({ $erro }).
erro-sem-nome = Ponle un nombre a la suscripción.
erro-valor = Revisa el importe.
erro-moeda = Revisa la moneda.
erro-dia = El día de cobro va del 1 al 31.
erro-formato-pdf = Archivo PDF: exporta el extracto en OFX o CSV desde la app o la web del banco.
erro-formato-xlsx = Archivo de Excel (.xlsx): exporta el extracto en OFX o CSV desde la app o la web del banco.
erro-formato-xls = Archivo de Excel antiguo (.xls): exporta el extracto en OFX o CSV desde la app o la web del banco.
erro-formato-imagem = Archivo de imagen: exporta el extracto en OFX o CSV desde la app o la web del banco.
erro-sem-lancamentos = No encontré movimientos (fecha, descripción e importe) en este archivo.
erro-vazio = El archivo está vacío.
erro-grande-demais = El archivo es demasiado grande para ser un extracto.
erro-abrir = No se pudo abrir el archivo ({ $erro }).
erro-so-windows = Solo en Windows.
erro-tarefa-criar = Windows no creó la tarea: { $erro }
erro-tarefa-apagar = Windows no eliminó la tarea: { $erro }
erro-endereco = Dirección no permitida.
erro-janela-parou = La ventana de Lumora Subscriptions dejó de funcionar varias veces seguidas y el programa se va a cerrar. Tu lista queda como se guardó por última vez. Si vuelve a pasar, cierra otros programas para liberar memoria y abre Lumora Subscriptions de nuevo.

## Cartas (el idioma de la carta puede ser distinto del de las pantallas)

carta-lacuna-conta = [correo electrónico o usuario de la cuenta]
carta-lacuna-nome = [tu nombre]
carta-lacuna-cartao = [banco y últimos dígitos de la tarjeta]
carta-lacuna-lista = - [fecha]: [importe] ([concepto en el extracto])
carta-lacuna-total = [total]
carta-protocolo = (referencia { $protocolo })
carta-cancelamento-assunto = Cancelación de la suscripción a { $servico }
carta-cancelamento-texto =
    Hola, equipo de { $servico }:

    Solicito la cancelación de mi suscripción a { $servico }, de la cuenta { $conta }, con efecto desde hoy, { $hoje }.

    Solicito también:
    1. la confirmación por escrito de la cancelación, con un número de referencia;
    2. que no se realice ningún cobro nuevo a partir de esta fecha;
    3. el reembolso proporcional del periodo ya pagado y no utilizado, cuando las condiciones o la ley lo permitan.

    Atentamente,
    { $nome }
carta-estorno-assunto = Solicitud de reembolso: cobro indebido de { $servico }
carta-estorno-cancelei = Cancelé la suscripción el { $data }{ $protocolo }.
carta-estorno-texto =
    Hola, equipo de { $servico }:

    { $cancelou }La cuenta { $conta } recibió los cobros siguientes, que considero indebidos:

    { $lista }

    Total: { $total }.

    Solicito el reembolso de este importe en el mismo medio de pago ({ $cartao }), la confirmación por escrito con un número de referencia y que no se realicen nuevos cobros.

    Si no recibo respuesta en un plazo de 5 días hábiles, reclamaré estos cobros ante el banco emisor de la tarjeta.

    Atentamente,
    { $nome }
carta-contestacao-assunto = Reclamación de cargos con tarjeta: { $servico }
carta-contestacao-cancelada = La suscripción se canceló el { $data }{ $protocolo }, antes de estos cargos.
carta-contestacao-texto =
    Estimados señores:

    Quiero reclamar los cargos siguientes, realizados en mi tarjeta { $cartao } por el comercio { $servico }:

    { $lista }

    Total: { $total }.

    { $cancelou }Ya pedí el reembolso directamente al comercio y no me lo resolvieron. Solicito que se abra la reclamación, que se me devuelva el importe y que se bloqueen los nuevos cargos recurrentes de este comercio en mi tarjeta.

    Puedo enviar el comprobante de la cancelación y las conversaciones con el servicio de atención al cliente.

    Atentamente,
    { $nome }

## Informe y hoja de cálculo

rel-titulo = Suscripciones
rel-de = Informe del { $data }
rel-feito-por = elaborado por { $nome }
rel-por-mes-moeda = Al mes ({ $moeda })
rel-economia = Ahorro por cancelaciones
rel-valor-por-mes = { $valor }/mes
rel-assinaturas = Suscripciones
rel-ativas = { $n ->
    [one] { $qtd } activa
   *[other] { $qtd } activas
}
rel-em-teste = { $n ->
   *[other] { $qtd } en prueba
}
rel-pausadas = { $n ->
    [one] { $qtd } pausada
   *[other] { $qtd } pausadas
}
rel-canceladas = { $n ->
    [one] { $qtd } cancelada
   *[other] { $qtd } canceladas
}
rel-todas = Todas las suscripciones
rel-por-categoria = Por categoría ({ $moeda })
rel-proximos-30 = Próximos 30 días
rel-fim-do-teste = fin de la prueba gratis
rel-rodape = Los importes mensuales suman suscripciones de periodos distintos (la anual dividida entre 12, la semanal multiplicada por 52 y dividida entre 12). Las fechas son previsiones basadas en los cobros anteriores: el servicio puede cambiar el día. Generado por Lumora Subscriptions { $versao } en tu propio equipo, sin enviar nada a internet.
rel-pdf = Para guardarlo en PDF: Imprimir › Guardar como PDF.
col-assinatura = Suscripción
col-categoria = Categoría
col-moeda = Moneda
col-valor = Importe
col-periodo = Periodo
col-por-mes = Al mes
col-por-ano = Al año
col-proxima = Próximo cobro
col-situacao = Estado
col-pagamento = Forma de pago
col-responsavel = Responsable
col-centro-de-custo = Centro de coste
col-notas = Notas
col-data = Fecha

## Línea de comandos

cli-sobre = Lumora Subscriptions: encuentra las suscripciones en los extractos del banco y de la tarjeta (OFX y CSV) y avisa antes de los cobros. Nada sale de tu equipo.
cli-ajuda-analisar = Lee los extractos y muestra los cobros que se repiten, sin tocar la lista.
cli-ajuda-importar = Lee los extractos y añade lo encontrado a tu lista de suscripciones.
cli-ajuda-listar = Muestra la lista de suscripciones con los totales al mes y al año.
cli-ajuda-avisos = Muestra los avisos de hoy: pruebas que terminan, renovaciones, subidas de precio y cobros duplicados.
cli-ajuda-relatorio = Genera el informe en HTML en la carpeta de informes.
cli-ajuda-planilha = Genera la hoja de cálculo CSV en la carpeta de informes.
cli-arg-idioma = Idioma de los mensajes: pt-BR, pt-PT, en, es, fr, de, it, ja o ar.
cli-arg-hoje = Fecha de hoy, en formato AAAA-MM-DD (para pruebas).
cli-arg-arquivos = Archivos de extracto, en OFX o CSV.
cli-arg-moeda = Moneda de los extractos que no indican la suya (por defecto, BRL).
cli-arg-simular = Muestra lo que cambiaría, sin guardar nada.
cli-arg-destino = Carpeta donde guardar el archivo.
cli-data-invalida = Fecha no válida: usa AAAA-MM-DD.
cli-diga-extratos = Indica qué extractos leer (archivos OFX o CSV).
cli-arquivo-lido = { $caminho }: { $lancamentos } leídos
cli-fatura-cartao = extracto de tarjeta de crédito
cli-arquivo-periodo = del { $de } al { $ate }
cli-repetem = { $n ->
    [one] { $qtd } cobro que se repite
   *[other] { $qtd } cobros que se repiten
}
cli-confira = (revisar)
cli-uma-so = solo un cobro hasta ahora
cli-vezes-proxima = { $vezes }; el próximo, previsto para el { $data }
cli-subiu-de = subió desde { $valor }
cli-parou = dejó de cobrar
cli-parcelados = Compras a plazos:
cli-parcela = cuota { $parcela } de { $total }: { $valor } (faltan { $falta })
cli-subiu = { $nome } subió de { $de } a { $para }.
cli-apos = { $nome } cobró { $vezes } después de la cancelación.
cli-resultado = Nuevas: { $novas }. Actualizadas: { $atualizadas }. Por revisar: { $conferir }.
cli-simulacao = Simulación: no se guardó nada.
cli-nao-guardou = No se pudo guardar la lista: { $erro }
cli-lista-vazia = La lista está vacía. Importa un extracto o añade una suscripción.
cli-proxima = próximo cobro el { $data }
cli-teste-ate = prueba gratis hasta el { $data }
cli-pausada = pausada
cli-cancelada-em = cancelada el { $data }
cli-total = Total en { $moeda }: { $mes } al mes, { $ano } al año
cli-economia = Ahorro por cancelaciones: { $valor } al mes
cli-nada-avisar = Nada que avisar hoy.
cli-salvo = Guardado en { $caminho }
cli-nao-salvou = No se pudo guardar: { $erro }
