import { X } from 'lucide-preact';
import { traduzir_tela } from '../idioma';
import { Icone } from './Icone';

/** The close button in a dialog's head; `com_dica` also shows its name as a tooltip. */
export function BotaoFechar({ ocupado, onFechar, com_dica }: { ocupado: boolean; onFechar: () => void; com_dica?: boolean }) {
  const nome = traduzir_tela('tb-fechar');
  return (
    <button type="button" class="pay-x" aria-label={nome} title={com_dica ? nome : undefined} disabled={ocupado} onClick={onFechar}>
      <Icone i={X} />
    </button>
  );
}
