import type { ComponentChildren } from 'preact';
import { Languages, Moon, ShieldCheck, Sun } from 'lucide-preact';
import logo from './assets/logo.png';
import { controlar_janela } from './comandos';
import { Icone } from './componentes/Icone';
import { idiomas_tela, traduzir_tela } from './idioma';
import type { AcaoJanela, Idioma } from './tipos';

export interface PropsBarraDeCima {
  idioma: Idioma;
  tema_escuro: boolean;
  onIdioma: (codigo: Idioma) => void;
  onTema: () => void;
}

const ARRASTO = { 'data-lumora-drag-region': '' };

function BotaoJanela({ acao, nome, classe, children }: { acao: AcaoJanela; nome: string; classe?: string; children: ComponentChildren }) {
  return (
    <button type="button" class={classe} aria-label={traduzir_tela(nome)} onClick={() => controlar_janela(acao)}>
      <svg width="10" height="10" viewBox="0 0 10 10" fill="none" stroke="currentColor" stroke-width="1" aria-hidden="true">
        {children}
      </svg>
    </button>
  );
}

/** The page's own title bar in the frameless window. */
export function BarraDeCima({ idioma, tema_escuro, onIdioma, onTema }: PropsBarraDeCima) {
  const aviso = traduzir_tela('tb-aviso');
  const rotulo_idioma = traduzir_tela('tb-idioma');
  const rotulo_tema = traduzir_tela('tb-tema');
  return (
    <header class="titlebar" {...ARRASTO}>
      <div class="lockup" {...ARRASTO}>
        <img class="logo" src={logo} alt="" draggable={false} />
        <span class="wordmark">
          Lumora <b>Subscriptions</b>
        </span>
      </div>
      <span class="tb-sep" />
      <span class="src-chip on">
        <Icone i={ShieldCheck} s={13} />
        <span title={aviso}>{aviso}</span>
      </span>
      <div class="tb-actions" {...ARRASTO}>
        <label class="tb-lang" title={rotulo_idioma}>
          <Icone i={Languages} s={15} />
          <select
            aria-label={rotulo_idioma}
            value={idioma}
            onChange={(e) => onIdioma(e.currentTarget.value as Idioma)}
          >
            {idiomas_tela.map((i) => (
              <option key={i.codigo} value={i.codigo} lang={i.codigo}>
                {i.nome}
              </option>
            ))}
          </select>
        </label>
        <button type="button" class="tb-btn" title={rotulo_tema} aria-label={rotulo_tema} onClick={onTema}>
          <Icone i={tema_escuro ? Sun : Moon} s={15} />
        </button>
      </div>
      <div class="winctl">
        <BotaoJanela acao="minimizar" nome="tb-minimizar">
          <path d="M0 5H10" />
        </BotaoJanela>
        <BotaoJanela acao="maximizar" nome="tb-maximizar">
          <rect x="0.5" y="0.5" width="9" height="9" />
        </BotaoJanela>
        <BotaoJanela acao="fechar" nome="tb-fechar" classe="close">
          <path d="M0 0L10 10M10 0L0 10" />
        </BotaoJanela>
      </div>
    </header>
  );
}
