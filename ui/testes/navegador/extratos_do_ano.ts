// A small year of statements written by the import tests: an account export in CSV and a card
// statement in OFX, with the cases the import screen shows (a price rise, a double charge, a
// stopped series, a single charge, two charges of an unknown merchant, an instalment purchase).
import { closeSync, ftruncateSync, mkdirSync, openSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const dois = (n: number) => String(n).padStart(2, '0');
const dia_br = (ano: number, mes: number, dia: number) => `${dois(dia)}/${dois(mes)}/${ano}`;

/** December 2025 to November 2026, as [year, month]. */
const MESES: [number, number][] = [[2025, 12], ...Array.from({ length: 11 }, (_, i): [number, number] => [2026, i + 1])];

function conta_csv(): string {
  const linhas = ['Data;Descrição;Valor;Saldo'];
  for (const [ano, mes] of MESES) {
    linhas.push(`${dia_br(ano, mes, 5)};SALARIO EMPRESA X;5000,00;`);
    linhas.push(`${dia_br(ano, mes, 8)};NETFLIX.COM;-55,90;`);
    linhas.push(`${dia_br(ano, mes, 12)};SPOTIFY;${ano === 2026 && mes >= 9 ? '-23,90' : '-21,90'};`);
    if (ano === 2025 || mes <= 7) linhas.push(`${dia_br(ano, mes, 15)};ACADEMIA BOA FORMA;-99,90;`);
  }
  linhas.push(`${dia_br(2026, 11, 9)};NETFLIX.COM;-55,90;`);
  linhas.push(`${dia_br(2026, 10, 3)};ADOBE CREATIVE;-87,00;`);
  linhas.push(`${dia_br(2026, 10, 14)};CLUBE DO VINHO;-119,00;`);
  linhas.push(`${dia_br(2026, 11, 14)};CLUBE DO VINHO;-119,00;`);
  for (let k = 1; k <= 4; k++) linhas.push(`${dia_br(2026, 7 + k, 10)};LOJA MOVEIS CASA PARC ${dois(k)}/10;-150,00;`);
  return linhas.join('\r\n') + '\r\n';
}

function cartao_ofx(): string {
  const lancamentos = Array.from({ length: 11 }, (_, i) => {
    const dia = `2026${dois(i + 1)}21`;
    return `<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>${dia}<TRNAMT>-7.99<FITID>${dia}<NAME>DISNEY PLUS</STMTTRN>`;
  }).join('\r\n');
  return [
    'OFXHEADER:100',
    'DATA:OFXSGML',
    '',
    '<OFX><CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS><CURDEF>USD<BANKTRANLIST>',
    lancamentos,
    '</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1></OFX>',
    '',
  ].join('\r\n');
}

/** Writes both statements into `pasta` and returns their paths. */
export function escrever_extratos_do_ano(pasta: string): { conta: string; cartao: string } {
  mkdirSync(pasta, { recursive: true });
  const conta = join(pasta, 'conta 2026.csv');
  const cartao = join(pasta, 'fatura-cartao.ofx');
  writeFileSync(conta, conta_csv());
  writeFileSync(cartao, cartao_ofx());
  return { conta, cartao };
}

/** What the import of both files finds, in the program's order. */
export const ACHADAS_DO_ANO = [
  { id: 'netflix#0', nome: 'Netflix', marcada: true },
  { id: 'spotify#0', nome: 'Spotify', marcada: true },
  { id: 'ACADEMIA BOA FORMA#0', nome: 'Academia Boa Forma', marcada: false },
  { id: 'CLUBE VINHO#0', nome: 'Clube Vinho', marcada: true },
  { id: 'adobe#0', nome: 'Adobe', marcada: false },
  { id: 'disney#0', nome: 'Disney+', marcada: true },
] as const;

/** Files the program refuses, one per reason, written into `pasta`. */
export function escrever_recusados(pasta: string): Record<string, string> {
  mkdirSync(pasta, { recursive: true });
  const caminho = (nome: string) => join(pasta, nome);
  const escrever = (nome: string, conteudo: string | Buffer) => {
    writeFileSync(caminho(nome), conteudo);
    return caminho(nome);
  };
  const grande = caminho('grande.csv');
  // One byte over the limit; sparse, so nothing much is written to the disk.
  const fd = openSync(grande, 'w');
  ftruncateSync(fd, 30_000_001);
  closeSync(fd);
  const pasta_vazia = caminho('uma pasta.ofx');
  mkdirSync(pasta_vazia, { recursive: true });
  return {
    grande,
    vazio: escrever('vazio.csv', ' \r\n\t\r\n'),
    pdf: escrever('extrato.pdf', Buffer.from('%PDF-1.7\n1 0 obj\n')),
    xlsx: escrever('planilha.xlsx', Buffer.from([0x50, 0x4b, 0x03, 0x04, 0, 0, 0, 0])),
    xls: escrever('antiga.xls', Buffer.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1])),
    imagem: escrever('foto.png', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a])),
    sem_lancamentos: escrever('notas.txt', 'lista de compras\r\nleite;pão\r\n'),
    faltando: caminho('nao-existe.ofx'),
    pasta: pasta_vazia,
  };
}

/**
 * An account export whose second kept candidate charges more than the list takes for one amount:
 * a monthly charge of 1,500,000.00 between a known service (first: the most certain) and two
 * charges of a wine club (third: the same certainty, a smaller amount). A single charge comes
 * last, unticked. Returns the file's path.
 */
export function escrever_extrato_com_valor_recusado(pasta: string): string {
  const linhas = ['Data;Descrição;Valor;Saldo'];
  for (const [ano, mes] of MESES) linhas.push(`${dia_br(ano, mes, 8)};NETFLIX.COM;-55,90;`);
  linhas.push(`${dia_br(2026, 11, 9)};NETFLIX.COM;-55,90;`);
  for (const mes of [10, 11]) {
    linhas.push(`${dia_br(2026, mes, 20)};CONSTRUTORA ALFA;-1.500.000,00;`);
    linhas.push(`${dia_br(2026, mes, 14)};CLUBE DO VINHO;-119,00;`);
  }
  linhas.push(`${dia_br(2026, 10, 3)};ADOBE CREATIVE;-87,00;`);
  mkdirSync(pasta, { recursive: true });
  const caminho = join(pasta, 'conta com obra.csv');
  writeFileSync(caminho, linhas.join('\r\n') + '\r\n');
  return caminho;
}
