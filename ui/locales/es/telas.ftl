# Lumora Subscriptions: frases solo de las pantallas (español).
# Las pantallas también leen assinaturas.ftl (categorías, periodos, consejos de dónde cancelar, avisos y cartas).

## Barra superior
tb-aviso = Sin contraseña del banco: los extractos se leen en este equipo
tb-idioma = Idioma
tb-tema = Tema claro u oscuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Cerrar

## Menú
rail-titulo = Suscripciones
nav-resumo = Resumen
nav-resumo-sub = Cuánto pagas
nav-lista = Lista
nav-lista-sub = Todo lo que tienes contratado
nav-importar = Leer extracto
nav-importar-sub = OFX o CSV del banco
nav-calendario = Calendario
nav-calendario-sub = Próximos cobros
nav-avisos = Avisos
nav-avisos-sub = Pruebas y renovaciones
nav-cancelar = Cancelar
nav-cancelar-sub = Dónde cancelar y cartas
rail-relatorio = Informe y hoja de cálculo
rail-versao = versión { $versao }

## Cuándo (en las pantallas, sin la fecha)
quando-em-n-dias = { $n ->
   *[other] en { $qtd } días
}

## Etiquetas
tag-teste-ate = Prueba hasta el { $data }
tag-apos = Cobró tras cancelar
tag-dobro = Cobro duplicado
tag-subiu = Subió

## Errores
erro-tela-nao-achada = Esta suscripción ya no está en la lista.
erro-tela-disco = No se pudo guardar la lista en este equipo ({ $erro }).

## Primeros pasos
vazio-titulo = Empieza por el extracto del banco
vazio-texto = El programa lee el archivo OFX o CSV que descargas del banco y encuentra solo lo que se repite cada mes o cada año. Sin contraseña del banco y sin enviar nada a internet.
vazio-ler = Leer un extracto
vazio-mao = Añadir a mano

## Resumen
res-titulo-antes = Pagas{ " " }
res-titulo-depois = { " " }al mes en suscripciones
res-lead = Son { $ano } al año en { $assinaturas }. Las anuales se cuentan divididas entre 12.
res-somando = sumando las activas y las de prueba
res-mais = más { $valores }
res-se-nada-mudar = si nada cambia
res-ativas = todas activas
res-em-teste = { $n ->
   *[other] { $qtd } en prueba gratis
}
res-economia = Ahorro
res-economia-sub = { $n ->
    [one] al mes con { $qtd } cancelación
   *[other] al mes con { $qtd } cancelaciones
}
res-vazio-titulo = ¿Cuánto pagas en suscripciones?
res-vazio-lead = Trae el extracto de la cuenta o de la tarjeta y el programa suma todo lo que se repite.
res-atencao = Requiere atención
res-ver-avisos = Ver todos los avisos
res-7-dias = En los próximos 7 días
res-nenhuma = Ningún cobro en los próximos 7 días.
res-por-categoria = Por categoría (al mes)
res-lista-com-erro = No se pudo leer tu lista de suscripciones, por eso aparece vacía. Se guardó una copia del archivo, tal como estaba, en:

## Lista
lista-lead = Haz clic en una suscripción para editarla, pausarla o cancelarla.
lista-filtro = Filtrar la lista
filtro-todas = Todas
filtro-ativas = Activas
filtro-teste = En prueba
filtro-canceladas = Canceladas y pausadas
lista-acrescentar = Añadir
lista-nada = Ninguna suscripción en este filtro.
lista-proxima = próximo cobro { $quando }

## Editar
ed-titulo-nova = Nueva suscripción
ed-sub-nova = Rellena el nombre y el importe; lo demás es opcional.
ed-precos = Precio: { $precos }
ed-preco-desde = { $valor } desde el { $data }
ed-vista = Último cobro visto en el extracto el { $data }.
ed-a-mao = Añadida a mano.
ed-nome = Nombre
ed-nome-ex = P. ej. Netflix, Spotify, gimnasio
ed-cobra = Se cobra
ed-sit-teste = Prueba gratis
ed-sit-cancelada = Cancelada
ed-teste-acaba = La prueba termina el
ed-cancelada-em = Cancelada el
ed-como-paga = Forma de pago
ed-como-paga-ex = P. ej. Visa acabada en 1234, Bizum, domiciliación (nunca el número completo de la tarjeta)
ed-responsavel-ex = P. ej. Lucía
ed-centro-ex = P. ej. Casa, Oficina
ed-notas-ex = P. ej. plan familiar, compartido con Pablo
ed-onde-cancelar = Dónde cancelar:
ed-erro-valor = Revisa el importe (p. ej., { $exemplo }).
ed-tirar-da-lista = Quitar de la lista
ed-tirar-pergunta = ¿Quitar de la lista? (No la cancela en el servicio).
ed-tirar = Quitar
ed-nao = No
ed-cancelar-esta = Cancelar esta suscripción
ed-salvar = Guardar

## Leer extracto
imp-titulo = Leer el extracto del banco
imp-lead = Descarga el extracto de la cuenta o de la tarjeta desde la app o la web del banco, en OFX o CSV, y tráelo aquí. Cuantos más meses, mejor: con 3 a 6 meses el programa encuentra lo mensual; con más de un año, también lo anual.
imp-arraste = Arrastra aquí los archivos OFX o CSV
imp-lendo = Leyendo el extracto…
imp-varios = Puedes traer varios a la vez: meses distintos, cuenta y tarjeta. El mismo movimiento en dos archivos cuenta una sola vez.
imp-escolher = Elegir archivos
imp-moeda-dica = Moneda si el archivo no la indica
imp-onde-titulo = Dónde descargar el extracto
imp-onde-texto = En la app del banco: Movimientos › Exportar (o Compartir) › OFX o CSV. En la web del banco, busca una opción como "Descargar en OFX/Money" o "Excel/CSV". Para la tarjeta: Extracto de la tarjeta › Exportar.
imp-pdf-titulo = ¿Solo tienes PDF?
imp-pdf-texto = El PDF no sirve: es una imagen de la página, sin los datos. Busca la opción OFX o CSV; casi todos los bancos la tienen, a veces con el nombre Money o Excel.
imp-nada-sai-titulo = Nada sale de tu equipo
imp-nada-sai-texto = El archivo se lee en este equipo y no se guarda. Solo se queda lo que tú decidas poner en la lista.
imp-lidos = { $n ->
    [one] { $qtd } movimiento leído
   *[other] { $qtd } movimientos leídos
}
imp-lidos-periodo = { $n ->
    [one] { $qtd } movimiento leído, del { $de } al { $ate }
   *[other] { $qtd } movimientos leídos, del { $de } al { $ate }
}
imp-atualizadas = { $n ->
    [one] { $qtd } suscripción de la lista actualizada con los cobros del extracto.
   *[other] { $qtd } suscripciones de la lista actualizadas con los cobros del extracto.
}
imp-subiu = { $nome } subió de { $de } a { $para }.
imp-apos = { $n ->
    [one] { $nome } cobró una vez después de la cancelación: míralo en Avisos.
   *[other] { $nome } cobró { $qtd } veces después de la cancelación: míralo en Avisos.
}
imp-guardadas = { $n ->
    [one] { $qtd } suscripción guardada en la lista.
   *[other] { $qtd } suscripciones guardadas en la lista.
}
imp-ver-resumo = Ver el resumen
imp-achei = { $n ->
    [one] He encontrado { $qtd } cobro que se repite
   *[other] He encontrado { $qtd } cobros que se repiten
}
imp-marque = Marca lo que quieras guardar. También aparecen gastos de la casa y pagos a personas: márcalos como "No es una suscripción" y no volverán a salir.
imp-nada-novo = Ningún cobro nuevo que se repita en estos extractos.
conf-alta = Muy probable
conf-media = Revisar
conf-baixa = Un solo cobro
imp-periodo-a-confirmar = Periodo por confirmar
imp-subiu-de = Subió desde { $valor }
imp-parou = Dejó de cobrar
imp-ultima = último el { $data }
imp-proxima-por-volta = próximo hacia el { $data }
imp-nao-e = No es una suscripción
imp-guardar = Guardar { $assinaturas }
imp-guardar-escolhas = Guardar selección
imp-depois = Puedes cambiarlo todo después en la Lista.
imp-parcelados = Compras a plazos
imp-parcelados-sub = No son suscripciones: terminan solas con la última cuota.
imp-parcela = cuota { $parcela } de { $total } el { $data }
imp-faltam = faltan { $valor }
dlg-extratos = Elige los extractos (OFX o CSV)
dlg-filtro-extratos = Extractos
dlg-filtro-todos = Todos los archivos

## Calendario
cal-titulo = Lo que se va a cobrar
cal-lead = Los cobros previstos para los próximos 60 días, día a día, según las fechas de los cobros anteriores.
cal-proximos = { $n ->
   *[other] Próximos { $qtd } días
}
cal-cobrancas = Cobros
cal-nada = Ningún cobro previsto en los próximos 60 días.
cal-fim-teste = fin de la prueba gratis: primer cobro
cal-teste-acaba = Fin de la prueba

## Avisos
av-titulo = Avisos de hoy
av-lead = Pruebas gratis que terminan, renovaciones anuales, subidas de precio y cobros después de cancelar.
av-nada = Nada que avisar hoy.
av-como-cancelar = Cómo cancelar
av-editar = Editar
av-mudar-ativa = Cambiar a Activa
av-como = Cómo avisar
av-antecedencia = Antelación
av-antecedencia-sub = Las anuales y semestrales avisan con 30 días, y el fin de la prueba gratis con 3.
av-dias-antes = { $n ->
    [one] { $qtd } día de antelación
   *[other] { $qtd } días de antelación
}
av-ao-ligar = Avisar al encender el equipo
av-ao-ligar-sub = Al iniciar sesión en Windows, el programa revisa la lista y solo se abre si hay algo que avisar (una vez al día). No se queda funcionando todo el tiempo.

## Cancelar
canc-titulo = Cancelar una suscripción
canc-lead = Mira dónde cancelar, anota la fecha y, si te cobran después, pide el reembolso con una carta lista.
canc-vazia = Todavía no hay suscripciones en la lista.
canc-onde = Dónde cancelar { $nome }
canc-onde-generico = Busca en la web o en la app del servicio: Cuenta, Suscripción o Plan. Si te suscribiste desde el móvil, normalmente se cancela en la tienda (App Store o Google Play). Borrar la app no la cancela.
canc-site-oficial = Abrir la web oficial
canc-ja-cancelou = ¿Ya la cancelaste?
canc-ja-cancelou-sub = Márcala con la fecha: sale de los totales y, si aparece un cobro después en el próximo extracto, recibirás un aviso.
canc-marcar = Marcar como cancelada
canc-cancelada-em = Cancelada el { $data }.
canc-cobrou-depois = { $n ->
    [one] Después cobró { $qtd } vez: pide el reembolso.
   *[other] Después cobró { $qtd } veces: pide el reembolso.
}
canc-nenhuma-depois = Ningún cobro después.
canc-escrever-titulo = Escribir una carta
carta-tipo-cancelamento = Pedir la cancelación
carta-tipo-cancelamento-sub = Al servicio, por su chat, correo o formulario.
carta-tipo-estorno = Pedir el reembolso
carta-tipo-estorno-sub = Al servicio: cobro después de cancelar o duplicado.
carta-tipo-contestacao = Reclamar al banco
carta-tipo-contestacao-sub = Al banco, cuando el servicio no lo soluciona.
canc-seu-nome = Tu nombre
canc-conta = Correo o usuario de la cuenta
canc-protocolo = N.º de incidencia (si lo tienes)
canc-cartao = Banco y últimos dígitos de la tarjeta
canc-idioma = Idioma de la carta
canc-escrever = Escribir la carta
canc-escrever-de-novo = Volver a escribir
canc-copiar = Copiar
canc-copiado = Copiado
canc-nao-copiou = No se pudo copiar. Selecciona el texto y pulsa Ctrl+C.
canc-modelo = Es un modelo: revisa los datos y ajusta el texto antes de enviarlo.

## Informe
relp-sub = El informe se abre en el navegador para imprimirlo o guardarlo en PDF: la lista, los totales por categoría y los próximos 30 días. La hoja de cálculo (CSV) se abre en Excel, para la contabilidad o para repartir los gastos de casa.
relp-empresa = Empresa o gestoría (opcional)
relp-empresa-ex = P. ej. Asesoría Ejemplo S. L.
relp-feito-por = Elaborado por (opcional)
relp-feito-por-ex = P. ej. Marta López García
relp-salvo = Guardado como { $arquivo } y abierto. Para tenerlo en PDF, imprímelo y elige "Guardar como PDF".
relp-pasta = Abrir la carpeta de informes
relp-planilha = Hoja de cálculo (CSV)
relp-relatorio = Informe

## Datos de ejemplo
ex-nome = Javier Martín Ruiz
ex-email = javier@ejemplo.es
ex-cartao = Visa acabada en 1234
