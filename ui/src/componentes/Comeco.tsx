import { FileUp, Plus } from 'lucide-preact';
import { traduzir_tela } from '../idioma';
import type { Tela } from '../tipos';
import { Icone } from './Icone';

/** The invitation shown while the list is empty. */
export function Comeco({ onIr, onNova }: { onIr: (tela: Tela) => void; onNova?: () => void }) {
  return (
    <div class="drop" style={{ marginTop: '22px' }}>
      <div class="drop-ic">
        <Icone i={FileUp} s={24} />
      </div>
      <b>{traduzir_tela('vazio-titulo')}</b>
      <p class="muted small" style={{ maxWidth: '520px' }}>
        {traduzir_tela('vazio-texto')}
      </p>
      <div class="drop-b">
        <button type="button" class="btn btn-primary" onClick={() => onIr('importar')}>
          <Icone i={FileUp} />
          {traduzir_tela('vazio-ler')}
        </button>
        {onNova && (
          <button type="button" class="btn btn-outline" onClick={onNova}>
            <Icone i={Plus} />
            {traduzir_tela('vazio-mao')}
          </button>
        )}
      </div>
    </div>
  );
}
