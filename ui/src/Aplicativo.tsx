import { useEffect, useState } from 'preact/hooks';
import { BarraDeCima } from './BarraDeCima';
import { comandos, texto_do_erro } from './comandos';
import { BlocoDeErro, ErroDeTela } from './componentes/ErroDeTela';
import { assinatura_nova } from './formato';
import { aplicar_idioma, guardar, idioma_inicial_tela, ler_guardado_tela } from './idioma';
import { Menu } from './Menu';
import { DialogoRelatorio } from './telas/DialogoRelatorio';
import { EditorAssinatura } from './telas/EditorAssinatura';
import { TelaAvisos } from './telas/TelaAvisos';
import { TelaCalendario } from './telas/TelaCalendario';
import { TelaCancelar } from './telas/TelaCancelar';
import { TelaImportar } from './telas/TelaImportar';
import { TelaLista } from './telas/TelaLista';
import { TelaResumo } from './telas/TelaResumo';
import type { Assinatura, Idioma, Painel, Sobre, Tela } from './tipos';

export type Tema = 'claro' | 'escuro';

function tema_guardado(): Tema | null {
  const t = ler_guardado_tela('tema');
  return t === 'claro' || t === 'escuro' ? t : null;
}

function sistema_escuro(): boolean {
  return typeof window.matchMedia === 'function' && window.matchMedia('(prefers-color-scheme: dark)').matches;
}

function idioma_aplicado(): Idioma {
  const codigo = idioma_inicial_tela();
  aplicar_idioma(codigo, false);
  return codigo;
}

/** Sends definir_idioma and, once it has completed either way, ver. */
function idioma_e_painel(codigo: Idioma): Promise<Painel> {
  return comandos
    .definir_idioma(codigo)
    .catch(() => undefined)
    .then(() => comandos.ver());
}

/** The alerts that need attention: every level but info. */
export function alertas_pendentes_de(painel: Painel | null): number {
  return painel ? painel.alertas.filter((a) => a.nivel !== 'info').length : 0;
}

interface PropsPalco {
  tela: Tela;
  p: Painel;
  sobre: Sobre | null;
  selecionada: number | null;
  onIr: (tela: Tela) => void;
  onPainel: (p: Painel) => void;
  onEditar: (a: Assinatura | null) => void;
  onNova: () => void;
  onSobre: (s: Sobre) => void;
  onCancelar: (id: number) => void;
  onSel: (id: number | null) => void;
}

/** The screen named by `tela`. */
function Palco(props: PropsPalco) {
  const { tela, p, onIr, onPainel, onEditar } = props;
  switch (tela) {
    case 'resumo':
      return <TelaResumo p={p} onIr={onIr} onEditar={onEditar} />;
    case 'lista':
      return <TelaLista p={p} onEditar={onEditar} onNova={props.onNova} onIr={onIr} />;
    case 'importar':
      return <TelaImportar p={p} onPainel={onPainel} onIr={onIr} />;
    case 'calendario':
      return <TelaCalendario p={p} onEditar={onEditar} />;
    case 'avisos':
      return (
        <TelaAvisos
          p={p}
          sobre={props.sobre}
          onPainel={onPainel}
          onSobre={props.onSobre}
          onCancelar={props.onCancelar}
          onEditar={(id: number) => onEditar(p.assinaturas.find((a) => a.id === id) ?? null)}
        />
      );
    case 'cancelar':
      return <TelaCancelar p={p} sel={props.selecionada} onSel={props.onSel} onPainel={onPainel} />;
  }
}

/** The root: owns everything the screens share. */
export function Aplicativo() {
  const [idioma, setIdioma] = useState<Idioma>(idioma_aplicado);
  const [tema, setTema] = useState<Tema | null>(tema_guardado);
  const [sobre, setSobre] = useState<Sobre | null>(null);
  const [tela, setTela] = useState<Tela>('resumo');
  const [painel, setPainel] = useState<Painel | null>(null);
  const [erro_inicial, setErroInicial] = useState<string | null>(null);
  const [em_edicao, setEmEdicao] = useState<Assinatura | null>(null);
  const [relatorio_aberto, setRelatorioAberto] = useState(false);
  const [selecionada, setSelecionada] = useState<number | null>(null);
  // A dialog that failed to draw is closed and its error stands in the stage in place of the
  // screen, until the next screen change, dialog opening or language change.
  const [erro_de_dialogo, setErroDeDialogo] = useState<string | null>(null);

  const tema_escuro = tema === 'escuro' || (tema === null && sistema_escuro());

  useEffect(() => {
    comandos.sobre().then(
      (s) => {
        setSobre(s);
        if (s.aberto_pelo_aviso) setTela('avisos');
      },
      () => {},
    );
    idioma_e_painel(idioma).then(setPainel, (e) => setErroInicial(texto_do_erro(e)));
  }, []);

  useEffect(() => {
    const raiz = document.documentElement.classList;
    raiz.toggle('dark', tema_escuro);
    raiz.toggle('light', !tema_escuro);
    if (tema) guardar('tema', tema);
  }, [tema, tema_escuro]);

  const trocar_idioma = (codigo: Idioma) => {
    aplicar_idioma(codigo, true);
    setIdioma(codigo);
    setErroDeDialogo(null);
    idioma_e_painel(codigo).then(setPainel, () => {});
  };
  const alternar_tema = () => setTema(tema_escuro ? 'claro' : 'escuro');
  const ir = (destino: Tela) => {
    setErroDeDialogo(null);
    setTela(destino);
  };
  const abrir_cancelar = (id: number) => {
    setSelecionada(id);
    ir('cancelar');
  };
  const editar = (a: Assinatura | null) => {
    setErroDeDialogo(null);
    setEmEdicao(a);
  };
  const abrir_relatorio = () => {
    setErroDeDialogo(null);
    setRelatorioAberto(true);
  };
  // A dialog that failed to draw: closed by `fechar`, its error shown in the stage.
  const ao_falhar = (fechar: () => void) => (texto: string) => {
    fechar();
    setErroDeDialogo(texto);
  };

  let palco = null;
  if (erro_de_dialogo !== null) {
    palco = <BlocoDeErro texto={erro_de_dialogo} />;
  } else if (painel) {
    palco = (
      <ErroDeTela key={`${idioma}|${tela}`} reinicio={painel} mostrar={(texto) => <BlocoDeErro texto={texto} />}>
        <Palco
          tela={tela}
          p={painel}
          sobre={sobre}
          selecionada={selecionada}
          onIr={ir}
          onPainel={setPainel}
          onEditar={editar}
          onNova={() => editar(assinatura_nova())}
          onSobre={setSobre}
          onCancelar={abrir_cancelar}
          onSel={setSelecionada}
        />
      </ErroDeTela>
    );
  } else if (erro_inicial !== null) {
    palco = <BlocoDeErro texto={erro_inicial} />;
  }

  return (
    <div class="app">
      <BarraDeCima idioma={idioma} tema_escuro={tema_escuro} onIdioma={trocar_idioma} onTema={alternar_tema} />
      <div class="body">
        <Menu
          tela={tela}
          alertas_pendentes={alertas_pendentes_de(painel)}
          sobre={sobre}
          onIr={ir}
          onRelatorio={abrir_relatorio}
        />
        <main class="stage" key={idioma}>
          {palco}
        </main>
      </div>
      {em_edicao && painel && (
        <ErroDeTela key={idioma} onFalha={ao_falhar(() => setEmEdicao(null))}>
          <EditorAssinatura
            a={em_edicao}
            p={painel}
            onPainel={setPainel}
            onCancelar={(id: number) => {
              setEmEdicao(null);
              abrir_cancelar(id);
            }}
            onFechar={() => setEmEdicao(null)}
          />
        </ErroDeTela>
      )}
      {relatorio_aberto && (
        <ErroDeTela onFalha={ao_falhar(() => setRelatorioAberto(false))}>
          <DialogoRelatorio sobre={sobre} onFechar={() => setRelatorioAberto(false)} />
        </ErroDeTela>
      )}
    </div>
  );
}
