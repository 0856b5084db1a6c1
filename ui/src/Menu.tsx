import { Ban, BellRing, CalendarDays, FileUp, LayoutDashboard, ListChecks, Printer, type LucideIcon } from 'lucide-preact';
import { Icone } from './componentes/Icone';
import { traduzir_tela } from './idioma';
import type { Sobre, Tela } from './tipos';

const ENTRADAS: readonly { tela: Tela; icone: LucideIcon; texto: string }[] = [
  { tela: 'resumo', icone: LayoutDashboard, texto: 'nav-resumo' },
  { tela: 'lista', icone: ListChecks, texto: 'nav-lista' },
  { tela: 'importar', icone: FileUp, texto: 'nav-importar' },
  { tela: 'calendario', icone: CalendarDays, texto: 'nav-calendario' },
  { tela: 'avisos', icone: BellRing, texto: 'nav-avisos' },
  { tela: 'cancelar', icone: Ban, texto: 'nav-cancelar' },
];

export interface PropsMenu {
  tela: Tela;
  alertas_pendentes: number;
  sobre: Sobre | null;
  onIr: (tela: Tela) => void;
  onRelatorio: () => void;
}

/** The rail: the six screens, the pending-alert badge, the report button and the version. */
export function Menu({ tela, alertas_pendentes, sobre, onIr, onRelatorio }: PropsMenu) {
  return (
    <aside class="rail">
      <div class="rail-label">{traduzir_tela('rail-titulo')}</div>
      <nav class="nav">
        {ENTRADAS.map((e) => (
          <button
            type="button"
            key={e.tela}
            class={e.tela === tela ? 'nav-b on' : 'nav-b'}
            aria-current={e.tela === tela ? 'page' : undefined}
            onClick={() => onIr(e.tela)}
          >
            <span class="nav-ic">
              <Icone i={e.icone} s={16} />
            </span>
            <span>
              <b>{traduzir_tela(e.texto)}</b>
              <small>{traduzir_tela(`${e.texto}-sub`)}</small>
            </span>
            {e.tela === 'avisos' && alertas_pendentes > 0 && <span class="nav-n">{String(alertas_pendentes)}</span>}
          </button>
        ))}
      </nav>
      <div class="rail-foot">
        <button type="button" class="btn btn-outline" onClick={onRelatorio}>
          <Icone i={Printer} s={16} />
          {traduzir_tela('rail-relatorio')}
        </button>
        <p class="muted small">{sobre?.versao ? traduzir_tela('rail-versao', { versao: sobre.versao }) : ''}</p>
      </div>
    </aside>
  );
}
